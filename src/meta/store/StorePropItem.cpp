/*
 * Stores the entry first, since the shared display helper reads from it.
 */
#include "meta/store/StorePropItem.h"

namespace escape {

void StorePropItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  ShowIconCountAndPrice(icon_img_, count_tex_, price_tex_);
}

}  // namespace escape
