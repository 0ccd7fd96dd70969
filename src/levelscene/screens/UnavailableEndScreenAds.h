#pragma once

#include "levelscene/screens/IEndScreenAds.h"

namespace escape {

// The ads while the app has no ad services: every ad answers "fail" at once, so no reward is granted.
class UnavailableEndScreenAds final : public IEndScreenAds {
 public:
  void RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) override;
  void InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) override;
  void User_Reward_Show_Chance(RewardTriggerPlace /*place*/) override {}
};

}  // namespace escape
