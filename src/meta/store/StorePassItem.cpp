/*
 * Writes the entry's price, clearing the label when the entry is null so no earlier price remains.
 */
#include "meta/store/StorePassItem.h"

#include "platform/ui/Label.h"

namespace escape {

void StorePassItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  if (price_tex_ != nullptr) {
    price_tex_->SetText(Config() != nullptr ? Config()->Price() : std::string());
  }
}

}  // namespace escape
