#pragma once

#include <string_view>

#include "framework/BattlePassType.h"
#include "meta/battlepass/BattlePassPanelTip.h"

namespace escape {

// Announces a new issue; for a player the guide has not walked yet it starts the guide and keeps him in it
// (no close button) until the start button opens the panel.
class BattlePassTipStart final : public BattlePassPanelTip {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassTipStart";

  static BattlePassTipStart* Create(BattlePassType type);

 private:
  friend class BattlePassComponentTypes;

  void Show(BattlePass& pass);

  CustomButton* close_button_ = nullptr;
  CustomButton* start_button_ = nullptr;
  platform::Label* time_txt_ = nullptr;
};

}  // namespace escape
