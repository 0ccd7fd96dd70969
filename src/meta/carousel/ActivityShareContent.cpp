/*
 * Asks each tile whether it applies, both to count them and to switch them on or off; null entries
 * are skipped in both.
 */
#include "meta/carousel/ActivityShareContent.h"

#include "meta/carousel/ActivityShareItemBase.h"
#include "platform/core/GameObject.h"

namespace escape {

int ActivityShareContent::GetShowCount() const {
  return ActivityShareItemBase::CountShown(items_);
}

void ActivityShareContent::Refresh() {
  for (ActivityShareItemBase* item : items_) {
    if (item != nullptr) {
      item->GetGameObject().SetActive(item->ItemIsShow());
      item->Refresh();
    }
  }
}

}  // namespace escape
