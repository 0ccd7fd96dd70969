#pragma once

namespace escape {

class StoreData;

// Takes a store-priced offer: the purchase flow asks the player and grants on success. False when the
// purchase cannot start.
class IOfferPurchase {
 public:
  virtual ~IOfferPurchase() = default;
  virtual bool BuyProduct(const StoreData& store_data) = 0;
};

}  // namespace escape
