#pragma once

#include <functional>
#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"

namespace escape {

// The ads the level's end screens ask for. Each request is answered by one call of the callback: "succ" when
// the ad ran to its end, any other text when it did not; the caller grants the reward.
class IEndScreenAds {
 public:
  using ResultCallback = std::function<void(const std::string&)>;

  virtual ~IEndScreenAds() = default;
  virtual void RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) = 0;
  // Through the ad manager's gates (no-ads, unlock level, readiness, interval).
  virtual void InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) = 0;
  // A rewarded-ad button was shown to the player.
  virtual void User_Reward_Show_Chance(RewardTriggerPlace place) = 0;
};

}  // namespace escape
