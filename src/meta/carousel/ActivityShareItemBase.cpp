/*
 * Counts applicable tiles for the page classes in one place, so they agree on skipping null
 * entries.
 */
#include "meta/carousel/ActivityShareItemBase.h"

#include <algorithm>

namespace escape {

int ActivityShareItemBase::CountShown(const std::vector<ActivityShareItemBase*>& items) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const ActivityShareItemBase* item) {
    return item != nullptr && item->ItemIsShow();
  }));
}

}  // namespace escape
