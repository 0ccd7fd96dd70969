#pragma once

#include "adsanalytics/seam/IAdScreens.h"

namespace escape {

// The screens around an ad as the game shows them: the connectivity check's own prompt, the message box,
// the waiting dialog and the ad-break notice.
class DialogAdScreens final : public IAdScreens {
 public:
  bool CheckNetwork() override;
  void ShowAdNotReadyMessage() override;
  int OpenWaitingDialog(float lifetime_seconds) override;
  void CloseWaitingDialog(int id) override;
  void OpenAdBreakDialog(int seconds, std::function<void()> action) override;

 private:
  // The waiting dialog's layer holds one dialog: only the latest id may close it.
  int latest_waiting_id_ = 0;
};

}  // namespace escape
