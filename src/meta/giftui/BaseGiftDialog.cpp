/*
 * Keeps the count of living gift dialogs, raised on creation and lowered on destruction.
 */
#include "meta/giftui/BaseGiftDialog.h"

namespace escape {

int BaseGiftDialog::_showingCount = 0;

void BaseGiftDialog::OnCreate() {
  DialogBase::OnCreate();
  ++_showingCount;
}

void BaseGiftDialog::OnDestroy() {
  --_showingCount;
  DialogBase::OnDestroy();
}

}  // namespace escape
