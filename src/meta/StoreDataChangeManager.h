#pragma once

#include "adsanalytics/seam/IInterstitialPlayCounter.h"
#include "framework/EventListener.h"
#include "framework/Singleton.h"
#include "meta/ReviveWay.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"

namespace escape {

class IAPBuySuccessEvent;

// The spend, purchase, interstitial, revive and prop-buy counters behind the gift offers' labels. It only
// adds; the offers' daily refresh sets the daily ones back to 0.
class StoreDataChangeManager final : public Singleton<StoreDataChangeManager>,
                                     public IInterstitialPlayCounter {
 public:
  // The first call listens to bag changes and purchases; later calls change nothing.
  void Init();

  void AddInterstitialPlayCount(int count) override;
  void AddReviveCount(ReviveWay way, int count);
  void AddAdBuyPropCount(PropType type, int count);
  void AddUseGoldCoinBuyPropCount(PropType type, int count);

 private:
  void OnPropCountChange(const GameBag::PropCountChangeEvent& event);
  void OnIAPBuySuccess(const IAPBuySuccessEvent& event);

  bool is_listening_ = false;
  EventListener listener_;
};

}  // namespace escape
