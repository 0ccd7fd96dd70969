/*
 * Shows the first applicable tile in list order and hides the rest.
 */
#include "meta/carousel/ActivityShareContentOnlyShowOne.h"

#include "meta/carousel/ActivityShareItemBase.h"
#include "platform/core/GameObject.h"

namespace escape {

int ActivityShareContentOnlyShowOne::GetShowCount() const {
  return ActivityShareItemBase::CountShown(items_);
}

void ActivityShareContentOnlyShowOne::Refresh() {
  bool shown = false;
  for (ActivityShareItemBase* item : items_) {
    if (item == nullptr) {
      continue;
    }
    // Once one tile is shown, later ones are not even asked. The count still includes them: with
    // three applicable tiles GetShowCount gives 3.
    const bool show = !shown && item->ItemIsShow();
    item->GetGameObject().SetActive(show);
    if (show) {
      shown = true;
      item->Refresh();
      item->ClickCallback = ClickCallback;
    }
  }
}

}  // namespace escape
