/*
 * Hands an offer from a buy button to the purchase service set at start-up, and refuses it while
 * none is set.
 */
#include "meta/OfferBuyer.h"

#include "meta/PurchaseService.h"
#include "meta/StoreData.h"
#include "platform/core/Log.h"

namespace escape {

bool OfferBuyer::Buy(const StoreData& store_data) {
  if (service_ == nullptr) {
    platform::Log::Error("OfferBuyer: no purchase service; store ", store_data.Stores().Id, " not taken");
    return false;
  }
  return service_->BuyProduct(store_data);
}

}  // namespace escape
