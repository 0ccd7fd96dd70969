/*
 * Shows a notice driven by two timers, one for the caller's action and one for closing, and drops
 * both when the dialog is destroyed.
 */
#include "adsanalytics/ads/AdBreakDialog.h"

#include "framework/TimerManager.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"

namespace escape {

void AdBreakDialog::Open(int seconds, std::function<void()> action) {
  AdBreakDialog* dialog = UIManager::AddNode<AdBreakDialog>(kTemplatePath, TipLayer);
  if (dialog == nullptr) {
    action();
    return;
  }
  dialog->Show(seconds, std::move(action));
}

void AdBreakDialog::Show(int seconds, std::function<void()> action) {
  TimerManager& timers = TimerManager::Instance();
  _alertCallId1 = timers.SetupAlert(seconds, SafeCallback<>(std::move(action)));
  // With seconds = 5 the action runs at 5 and the close at 6; the close is tied to this dialog's
  // handle.
  _alertCallId2 = timers.SetupAlert(seconds + 1.0, SafeCallback<>(Handle(), [this] { Close(); }));
}

void AdBreakDialog::OnDestroy() {
  if (TimerManager::HasInstance()) {
    // Destroying the notice early also cancels an action that has not run yet.
    TimerManager::Instance().CancelAlert(_alertCallId1);
    TimerManager::Instance().CancelAlert(_alertCallId2);
  }
  DialogBase::OnDestroy();
}

}  // namespace escape
