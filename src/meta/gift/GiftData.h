#pragma once

#include <cassert>
#include <cstdint>
#include <memory>

#include "meta/StoreData.h"
#include "meta/gift/GiftTypes.h"

namespace escape {

// One gift as handed to a dialog or a home button; made per use. Times are local-clock seconds since 1970.
struct GiftData {
  GiftBuyType BuyType = GiftBuyType::OriginalPrice;
  int BuyCostGoldCoin = 0;
  bool IsShowContinueTime = false;
  std::int64_t StartShowTimeInMainScene = 0;
  // Seconds; 0: no countdown.
  std::int64_t ContinueTime = 0;
  // The gift's store entry, with the gift row attached; never null in a GiftData handed out.
  std::shared_ptr<const StoreData> Config;

  const GameGift& Gift() const {
    const GameGift* gift = Config->Gift();
    assert(gift != nullptr);
    return *gift;
  }
};

}  // namespace escape
