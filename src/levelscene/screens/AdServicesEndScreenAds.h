#pragma once

#include "levelscene/screens/IEndScreenAds.h"

namespace escape {

class AdServices;

// The end screens' ads through the ad manager's entry points and the ad logger. The services outlive it.
class AdServicesEndScreenAds final : public IEndScreenAds {
 public:
  explicit AdServicesEndScreenAds(AdServices& services) : services_(services) {}

  void RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) override;
  void InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) override;
  void User_Reward_Show_Chance(RewardTriggerPlace place) override;

 private:
  AdServices& services_;
};

}  // namespace escape
