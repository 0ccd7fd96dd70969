#pragma once

#include <string_view>

#include "framework/BattlePassType.h"
#include "framework/ui/DialogBase.h"

namespace escape {

class CustomButton;

// How the pass is played. Its close button works one second after it opens; when it goes while the guide
// shows the progress, the guide moves on to the paid track.
class BattlePassHelpTip final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassHelpTip";
  static constexpr float kCloseDelaySeconds = 1.0f;

  static BattlePassHelpTip* Create(BattlePassType type);

 protected:
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  CustomButton* close_button_ = nullptr;
  bool is_home_ = false;
};

}  // namespace escape
