#pragma once

#include <map>
#include <vector>

#include "framework/OfferConfigRecords.h"
#include "framework/OrderedIntMap.h"
#include "framework/Singleton.h"
#include "meta/PurchaseType.h"

namespace escape {

// The direct-purchase rows by kind and the offer lists of the price stalls by trigger type. Rebuilt by Init
// after every configuration load.
class GameDirectPurchaseRef final : public Singleton<GameDirectPurchaseRef> {
 public:
  void Init();

  const OrderedIntMap<GameDirectPurchase>& DirectPurchases() const { return direct_purchases_; }
  // Trigger type -> the DirectPurchaseIds of every stall row of that type, in table order, repeats kept.
  const std::map<int, std::vector<int>>& DirectPurchaseIds() const { return direct_purchase_ids_; }
  std::vector<GameDirectPurchase> GetDirectPurchasesByType(PurchaseType type) const;

 private:
  OrderedIntMap<GameDirectPurchase> direct_purchases_;
  std::map<int, std::vector<int>> direct_purchase_ids_;
};

}  // namespace escape
