#pragma once

#include <optional>
#include <string>

#include "framework/OfferConfigRecords.h"

namespace escape {

// One sellable entry: a store row with the gift or direct-purchase row attached by its store id. The rows are
// copies, so an entry outlives a configuration reload unchanged. Readings take the gift when it is attached.
class StoreData {
 public:
  StoreData(GameStores stores, std::string price);

  const GameStores& Stores() const { return stores_; }
  const std::string& Price() const { return price_; }
  void SetPrice(std::string price) { price_ = std::move(price); }
  const GameGift* Gift() const { return gift_ ? &*gift_ : nullptr; }
  const GameDirectPurchase* DirectPurchase() const { return direct_purchase_ ? &*direct_purchase_ : nullptr; }
  void SetGift(GameGift gift) { gift_ = std::move(gift); }
  void SetDirectPurchase(GameDirectPurchase direct_purchase) {
    direct_purchase_ = std::move(direct_purchase);
  }

  const std::string& ProductId() const { return stores_.GoogleProductId; }
  std::string Name() const;
  std::string Items() const;
  int Discount() const;
  std::string Icon() const;
  int DirectId() const;
  int GiftId() const;
  int PurchasePoint() const;

  // The catalogue found the entry's offer fit to sell (an offer row, well-formed positive rewards).
  bool IsSellable() const { return is_sellable_; }
  void SetSellable(bool value) { is_sellable_ = value; }

 private:
  GameStores stores_;
  std::string price_;
  std::optional<GameGift> gift_;
  std::optional<GameDirectPurchase> direct_purchase_;
  bool is_sellable_ = false;
};

}  // namespace escape
