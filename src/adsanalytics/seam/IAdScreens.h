#pragma once

#include <functional>

namespace escape {

// The screens the ad manager opens around an ad, implemented by the layers that own dialogs. Main thread.
class IAdScreens {
 public:
  virtual ~IAdScreens() = default;

  // The connectivity check without a callback: false when there is no network (it showed its own prompt).
  virtual bool CheckNetwork() = 0;
  // The one-button message box with the text "Language135" and no title.
  virtual void ShowAdNotReadyMessage() = 0;
  // The invisible waiting dialog on the waiting layer, closing itself after `lifetime_seconds` at the
  // latest; the id closes exactly this dialog.
  virtual int OpenWaitingDialog(float lifetime_seconds) = 0;
  virtual void CloseWaitingDialog(int id) = 0;
  // The ad-break notice ("AdBreakDialog" on the tip layer): `action` runs after `seconds`, the notice closes
  // itself one second later; both timers end with the notice.
  virtual void OpenAdBreakDialog(int seconds, std::function<void()> action) = 0;
};

}  // namespace escape
