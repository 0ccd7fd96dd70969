#pragma once

namespace escape {

class IOfferPurchase;
class TrackEvent;

// What the gift dialogs reach beyond the meta layer: the purchase flow and analytics. Not owned; either may
// be null: a take then fails (logged) and no event is sent.
struct GiftDialogServices {
  IOfferPurchase* purchase = nullptr;
  TrackEvent* events = nullptr;
};

}  // namespace escape
