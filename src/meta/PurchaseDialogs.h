#pragma once

#include "meta/IPurchaseFeedback.h"

namespace escape {

// The purchase feedback on screen: the waiting dialog (30 s at most, shown after half a second) and a message
// box for failures.
class PurchaseDialogs final : public IPurchaseFeedback {
 public:
  static constexpr float kWaitingSeconds = 30.0f;
  static constexpr float kWaitingShowSeconds = 0.5f;

  void OpenWaiting() override;
  void CloseWaiting() override;
  void ShowMessage(std::string_view message) override;
};

}  // namespace escape
