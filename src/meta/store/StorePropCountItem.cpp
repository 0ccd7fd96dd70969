/*
 * Shows one reward from its id and count: prop 21 with count 30 uses the sprite "PropIcon/Prop_21"
 * and the text "x30m".
 */
#include "meta/store/StorePropCountItem.h"

#include <string>

#include "meta/store/StoreCountText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void StorePropCountItem::SetInfo(int prop_id, int count) {
  if (icon_img_ != nullptr) {
    icon_img_->SetSprite("PropIcon/Prop_" + std::to_string(prop_id));
  }
  if (count_tex_ != nullptr) {
    count_tex_->SetText(StoreCountText::Format(prop_id, count));
  }
}

}  // namespace escape
