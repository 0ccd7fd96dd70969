#pragma once

namespace escape {

class PurchaseService;
class StoreData;

// How the buy buttons of the pass and piggy screens reach the purchase flow; start-up sets the service.
class OfferBuyer {
 public:
  // Not owned; null takes no offer.
  static void SetService(PurchaseService* service) { service_ = service; }
  // False (logged) when the purchase cannot start.
  static bool Buy(const StoreData& store_data);

 private:
  inline static PurchaseService* service_ = nullptr;
};

}  // namespace escape
