/*
 * Gives the row's entries to its bundle slots, with one extra entry in review mode. An empty row
 * returns early and leaves the slots untouched.
 */
#include "meta/store/StoreBlendRoot.h"

#include "meta/gift/GiftManager.h"
#include "meta/store/StoreBlendItem.h"
#include "playerdata/AppStoreReviewMode.h"

namespace escape {

void StoreBlendRoot::Init(const StoreListInfo& info) {
  StoreItemInBoard::Init(info);
  if (info.Configs.empty()) {
    return;
  }
  // A copy, so the added entry stays out of Info().
  std::vector<std::shared_ptr<const StoreData>> configs = info.Configs;
  if (AppStoreReviewMode::IsOn()) {
    if (auto review = GiftManager::Instance().GetStoreInfo(kReviewStoreId)) {
      configs.push_back(std::move(review));
    }
  }
  StoreOfferItem::InitSlots(items_, configs);
}

}  // namespace escape
