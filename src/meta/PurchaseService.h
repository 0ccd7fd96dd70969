#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/IOfferPurchase.h"
#include "meta/IStoreReadiness.h"
#include "platform/store/IStoreListener.h"

namespace platform {
class IStoreService;
}

namespace escape {

class IPurchaseFeedback;
class TrackEvent;

// The purchase flow between the buy buttons and the store service. Only a success with a well-formed
// transaction id for a product of the catalogue reaches the grant, and each transaction id is granted once:
// the payment is recorded in PurchaseLedger before the grant, and the grant and its "granted" mark commit
// together, so an order interrupted in between is granted at the next start (DeliverUnfinished, or the
// store's own delivery) as an order without a buy button. Then IAPBuySuccessEvent is posted and the store
// told to finish the order. The waiting dialog closes on every answer to the purchase it waits for.
class PurchaseService final : public platform::IStoreListener, public IOfferPurchase, public IStoreReadiness {
 public:
  static constexpr std::string_view kFailureMessage =
      "The purchase did not go through. You have not been charged.";
  static constexpr std::string_view kPendingMessage =
      "Your purchase is pending. It will arrive once it is paid.";

  // Neither is owned; both must outlive the service.
  PurchaseService(platform::IStoreService& store, IPurchaseFeedback& feedback);
  ~PurchaseService() override;
  PurchaseService(const PurchaseService&) = delete;
  PurchaseService& operator=(const PurchaseService&) = delete;

  // Taken offers count toward the revenue rules there; null (the default) counts nothing. Not owned.
  void SetTrack(TrackEvent* track) { track_ = track; }

  // After every build of the catalogue: the first call hands the catalogue's products to the store; later
  // ones put the store's price texts into the new entries.
  void RefreshPrices();
  // Grants the orders recorded as paid and never granted. Once at start, after the catalogue is built.
  void DeliverUnfinished();
  // IAPInitFinishedEvent has been posted.
  bool IsInitialized() const override { return initialized_; }

  // A buy button takes the offer: the waiting dialog opens and the store asks the player. False, with the
  // waiting dialog closed at once, when the purchase cannot start.
  bool BuyProduct(const StoreData& store_data) override;

  void OnStoreInitialized() override;
  void OnPurchaseUpdated(const platform::PurchaseUpdate& update) override;

 private:
  void ApplyPrices();
  void Grant(const std::string& transaction_id, int store_id, bool is_user_buy);

  platform::IStoreService& store_;
  IPurchaseFeedback& feedback_;
  TrackEvent* track_ = nullptr;
  bool store_asked_ = false;
  bool initialized_ = false;
  // The product a buy button of this run is waiting for.
  std::optional<std::string> awaiting_product_;
};

}  // namespace escape
