/*
 * Fills the slots straight from the row's entries, without copying or sorting them.
 */
#include "meta/store/StorePropRoot.h"

#include "meta/store/StoreOfferItem.h"
#include "meta/store/StorePropItem.h"

namespace escape {

void StorePropRoot::Init(const StoreListInfo& info) {
  StoreItemInBoard::Init(info);
  StoreOfferItem::InitSlots(items_, info.Configs);
}

}  // namespace escape
