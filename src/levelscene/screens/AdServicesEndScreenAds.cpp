/*
 * Forwards the end screens' ad calls unchanged: both show requests go to Global() with the
 * callback's ownership moved along, while the reward chance is reported through Logger().
 */
#include "levelscene/screens/AdServicesEndScreenAds.h"

#include "adsanalytics/AdServices.h"

namespace escape {

void AdServicesEndScreenAds::RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) {
  services_.Global().RewardVideoShow(std::move(callback), place);
}

void AdServicesEndScreenAds::InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) {
  services_.Global().InterstitialOutGameShow(std::move(callback), place);
}

void AdServicesEndScreenAds::User_Reward_Show_Chance(RewardTriggerPlace place) {
  services_.Logger().User_Reward_Show_Chance(place);
}

}  // namespace escape
