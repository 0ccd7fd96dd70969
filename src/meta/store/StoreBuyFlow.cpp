/*
 * Runs a buy click through its gates: network, then service, then the purchase itself. The result
 * tells whether the purchase was started, not whether it was completed.
 */
#include "meta/store/StoreBuyFlow.h"

#include "adsanalytics/track/TrackEvent.h"
#include "meta/PurchaseService.h"
#include "meta/StoreData.h"
#include "platform/core/Log.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {

bool StoreBuyFlow::Take(const StoreData& config, bool is_no_ads_offer) {
  if (!NetworkInspectionManager::Instance().CheckNetwork({})) {
    return false;
  }
  if (purchases_ == nullptr) {
    platform::Log::Error("Store: no purchase service; the offer of store ", config.Stores().Id,
                         " cannot be taken");
    return false;
  }
  const bool started = purchases_->BuyProduct(config);
  // Reported after a successful start; a missing event service doesn't change the result.
  if (started && is_no_ads_offer && events_ != nullptr) {
    events_->Ads_NoAdsOpen("Shop");
  }
  return started;
}

}  // namespace escape
