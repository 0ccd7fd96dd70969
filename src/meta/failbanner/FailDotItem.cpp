/*
 * Shows a dot's mark through its object's active state; a dot without that object reads as off.
 */
#include "meta/failbanner/FailDotItem.h"

#include "platform/core/GameObject.h"

namespace escape {

void FailDotItem::SetShowState(bool on) {
  if (_onRoot != nullptr) {
    _onRoot->SetActive(on);
  }
}

bool FailDotItem::IsOn() const {
  return _onRoot != nullptr && _onRoot->ActiveSelf();
}

}  // namespace escape
