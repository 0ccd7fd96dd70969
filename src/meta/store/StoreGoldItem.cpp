/*
 * Stores the entry first, because both base helpers read the icon, count, price and badge from it.
 */
#include "meta/store/StoreGoldItem.h"

#include "platform/core/GameObject.h"

namespace escape {

void StoreGoldItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  ShowIconCountAndPrice(icon_img_, count_tex_, price_tex_);
  ShowSaleFlag(sale_flag_root_, sale_flag_text_);
}

}  // namespace escape
