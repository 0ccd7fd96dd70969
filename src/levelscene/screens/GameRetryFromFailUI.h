#pragma once

#include "levelscene/screens/RetryConfirmDialog.h"

namespace platform {
class Label;
}

namespace escape {

// After a declined revive: retry the level or go home. The failed attempt's stamina is charged once,
// whichever button is pressed.
class GameRetryFromFailUI final : public RetryConfirmDialog {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameRetryFromFailUI";
  static constexpr int kLayer = 140;

  static GameRetryFromFailUI* Create(EndScreenContext& context);

  void OnCloseClick() override;
  void OnRetryClick() override;

  platform::Label* levelText = nullptr;

 protected:
  void OnStart() override;

 private:
  void ChargeFailedAttempt();

  bool is_charged_ = false;
};

}  // namespace escape
