#pragma once

namespace escape {

class PurchaseService;
class StoreData;
class TrackEvent;

// What a buy button of the store page does: the network check (which shows its own message when offline),
// then the purchase flow, which opens the waiting dialog and closes it when the purchase cannot start. The
// services are set by whoever starts the store (neither owned; null: nothing is bought, nothing sent).
class StoreBuyFlow {
 public:
  static void SetServices(PurchaseService* purchases, TrackEvent* events) {
    purchases_ = purchases;
    events_ = events;
  }

  // False when nothing was started.
  static bool Take(const StoreData& config, bool is_no_ads_offer);

 private:
  static inline PurchaseService* purchases_ = nullptr;
  static inline TrackEvent* events_ = nullptr;
};

}  // namespace escape
