#pragma once

#include <string_view>

#include "framework/BattlePassType.h"
#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class BattlePass;
class CustomButton;

// Announces a pass whose unlock level the player has not reached: the level and the time left.
class BattlePassTipPreview final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassTipPreview";

  // Null for any pass type but Home, or when the template cannot be placed.
  static BattlePassTipPreview* Create(BattlePassType type);

 protected:
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  void Show(BattlePass& pass);

  CustomButton* close_button_ = nullptr;
  platform::Label* level_txt_ = nullptr;
  platform::Label* time_txt_ = nullptr;
  BattlePass* battle_pass_ = nullptr;
};

}  // namespace escape
