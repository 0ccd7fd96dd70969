#pragma once

namespace escape {

// The kind of a direct-purchase offer (GameDirectPurchase.PurchaseType).
enum class PurchaseType {
  Stores = 0,
  Ads = 1,
  Pig = 2,
  BattlePass = 3,
  GoldGift = 4,
  PropHint = 10,
  PropRefresh = 11,
  PropFreeze = 12,
  PropEnergyTime = 13,
  PropHintSpecial = 20,
  PropRefreshSpecial = 21,
  PropFreezeSpecial = 22,
};

}  // namespace escape
