/*
 * Answers each ad request with a log line and a "fail" result. The callback runs inside the call,
 * before it returns, so callers must be ready for the result at once; an empty callback is
 * skipped.
 */
#include "levelscene/screens/UnavailableEndScreenAds.h"

#include "platform/core/Log.h"

namespace escape {

void UnavailableEndScreenAds::RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) {
  platform::Log::Info("end screens: no ad services; rewarded ad ", RewardTriggerPlaceName(place), " fails");
  if (callback) {
    callback("fail");
  }
}

void UnavailableEndScreenAds::InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) {
  platform::Log::Info("end screens: no ad services; interstitial ", InterstitialPlaceName(place), " fails");
  if (callback) {
    callback("fail");
  }
}

}  // namespace escape
