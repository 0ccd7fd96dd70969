#pragma once

#include <functional>
#include <optional>

#include "framework/EventBase.h"
#include "framework/IEventSender.h"
#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "meta/gift/GiftData.h"
#include "meta/gift/GiftTypes.h"

namespace escape {

// The no-ads gift: offered by itself to a player who has watched enough interstitials, a limited number of
// times a day, before the ordinary gifts; and opened by the no-ads home icon.
class GiftNoAdsManager final : public Singleton<GiftNoAdsManager>, public IEventSender {
 public:
  using Callback = std::function<void(bool)>;

  class GiftAutoPopEvent : public EventBase<GiftData> {
   public:
    const GiftData& Data() const { return Field1(); }
  };

  void Init() {}
  // The daily reset; a day is new only once the local date has moved forward.
  void RefreshData();
  // None unless the store is ready, the player has ads and is above the unlock level.
  std::optional<GiftData> GetNoAdPopGift() const;
  // True when the no-ads dialog opened; with pop_fail_trigger_callback a refusal answers the callback false.
  bool TryAutoPopGift(GiftTriggerPosition position, const Callback& callback, bool pop_fail_trigger_callback);
  // The tap on the no-ads home icon.
  bool PopGift(const Callback& callback);
  void PurchaseSuccess(const GameGift&) {}
};

}  // namespace escape
