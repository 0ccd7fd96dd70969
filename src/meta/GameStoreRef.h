#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "meta/PurchaseType.h"
#include "meta/StoreData.h"

namespace escape {

// The catalogue of sellable entries, rebuilt by Init after every configuration load; a rebuild makes new
// entries, so a holder of an old one keeps it unchanged. Faulty rows are logged where they are read and kept
// out of sale: a repeated or empty product id, a second offer on one store id (of either kind), reward texts
// that do not parse or hold a count below 1, more rewards than the rewards dialog shows.
class GameStoreRef final : public Singleton<GameStoreRef> {
 public:
  using Entry = std::shared_ptr<StoreData>;

  static constexpr std::size_t kMaxRewardsPerOffer = 8;

  void Init();

  // In GameStores order.
  const std::vector<Entry>& DictionaryStoreInfos() const { return entries_; }
  // None when no entry has the id.
  Entry GetStoreDataById(int id) const;
  Entry GetStoreDataByProductId(std::string_view product_id) const;
  std::vector<Entry> GetDirectPurchasesByType(PurchaseType type) const;
  static bool IsBattleDirectPurchase(const StoreData& entry);

 private:
  static bool HasSellableItems(const StoreData& entry);

  std::vector<Entry> entries_;
  std::map<int, Entry> by_id_;
  std::map<std::string, Entry, std::less<>> by_product_id_;
};

}  // namespace escape
