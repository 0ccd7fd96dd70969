/*
 * Forwards the ad flow's screen requests to the game's shared dialogs. The only state is a running
 * id for the waiting dialog, which ties each close to the open it belongs to.
 */
#include "adsanalytics/ads/DialogAdScreens.h"

#include "adsanalytics/ads/AdBreakDialog.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/UIManager.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {
namespace {

// The waiting dialog around an ad takes the taps but never shows itself.
constexpr float kNeverShown = -1;

}  // namespace

bool DialogAdScreens::CheckNetwork() {
  return NetworkInspectionManager::Instance().CheckNetwork({});
}

void DialogAdScreens::ShowAdNotReadyMessage() {
  MessageBox::Create("Language135", true);
}

int DialogAdScreens::OpenWaitingDialog(float lifetime_seconds) {
  UIManager::OpenWaitingDialog(lifetime_seconds, kNeverShown);
  return ++latest_waiting_id_;
}

void DialogAdScreens::CloseWaitingDialog(int id) {
  // With two opens the ids are 1 and 2: closing 1 does nothing, so a late ad result cannot take
  // away the newer dialog.
  if (id == latest_waiting_id_) {
    UIManager::CloseWaitingDialog();
  }
}

void DialogAdScreens::OpenAdBreakDialog(int seconds, std::function<void()> action) {
  AdBreakDialog::Open(seconds, std::move(action));
}

}  // namespace escape
