/*
 * Turns the three purchase feedback calls into UI calls: the waiting dialog goes through
 * UIManager, and each notice creates a message box of its own.
 */
#include "meta/PurchaseDialogs.h"

#include "framework/ui/MessageBox.h"
#include "framework/ui/UIManager.h"

namespace escape {

void PurchaseDialogs::OpenWaiting() {
  UIManager::OpenWaitingDialog(kWaitingSeconds, kWaitingShowSeconds);
}

void PurchaseDialogs::CloseWaiting() {
  UIManager::CloseWaitingDialog();
}

void PurchaseDialogs::ShowMessage(std::string_view message) {
  MessageBox::Create(message, false);
}

}  // namespace escape
