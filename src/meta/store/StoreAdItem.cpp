/*
 * Passes the entry to the base Init, then shows its price; without an entry the label keeps its
 * text.
 */
#include "meta/store/StoreAdItem.h"

#include "platform/ui/Label.h"

namespace escape {

void StoreAdItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  if (price_tex_ != nullptr && Config() != nullptr) {
    price_tex_->SetText(Config()->Price());
  }
}

}  // namespace escape
