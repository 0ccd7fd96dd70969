/*
 * Adds tiles to a page at run time, using the page's own object as parent when no content is set.
 */
#include "meta/carousel/ActivityShareContentDynamic.h"

#include "meta/carousel/ActivityShareItemBase.h"
#include "platform/core/GameObject.h"

namespace escape {

void ActivityShareContentDynamic::AddItem(ActivityShareItemBase& item) {
  items_.push_back(&item);
  item.GetGameObject().SetParent(content_ != nullptr ? content_ : &GetGameObject(), false);
}

}  // namespace escape
