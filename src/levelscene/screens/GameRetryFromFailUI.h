#pragma once

#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;
struct EndScreenContext;

// After a declined revive: retry the level or go home. The failed attempt's stamina is charged once,
// whichever button is pressed.
class GameRetryFromFailUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameRetryFromFailUI";
  static constexpr int kLayer = 140;

  static GameRetryFromFailUI* Create(EndScreenContext& context);

  void OnCloseClick();
  void OnRetryClick();

  CustomButton* closeButton = nullptr;
  CustomButton* retryButton = nullptr;
  platform::Label* levelText = nullptr;

 protected:
  void OnStart() override;

 private:
  void ChargeFailedAttempt();

  EndScreenContext* context_ = nullptr;
  bool is_charged_ = false;
};

}  // namespace escape
