/*
 * Hands the first two entries of the row to its two parts by position; a part whose entry is
 * absent is left as it was.
 */
#include "meta/store/StoreAdRoot.h"

#include "meta/store/StoreAdGiftContainer.h"
#include "meta/store/StoreAdItem.h"

namespace escape {

void StoreAdRoot::Init(const StoreListInfo& info) {
  StoreItemInBoard::Init(info);
  if (ad_item_ != nullptr && !info.Configs.empty()) {
    ad_item_->Init(info.Configs[0]);
  }
  if (gift_container_ != nullptr && info.Configs.size() > 1) {
    gift_container_->Init(info.Configs[1]);
  }
}

}  // namespace escape
