/*
 * Starts ad-revenue reporting once, translating the network number for the Android side on the
 * way.
 */
#include "adsanalytics/bridge/AppsFlyerAdRevenueSDK.h"

#include "platform/core/Log.h"

namespace escape {

void AppsFlyerAdRevenueSDK::Init() {
  if (is_init_) {
    return;
  }
  is_init_ = true;
  platform::Log::Info("AppsFlyerAdRevenueSDK Init");
  side_.CallStatic(kClassName, "start", {platform::NativeApplication{}, AndroidNetworkCode(kApplovinMax)});
}

std::int32_t AppsFlyerAdRevenueSDK::AndroidNetworkCode(int network) {
  if (network == 1) {
    return 2;
  }
  if (network == 2) {
    return 0;
  }
  if (network == kApplovinMax) {
    return 1;
  }
  // Shifted down by one, so 4 becomes 3 and 13 becomes 12; 1 to 3 follow no such rule and are
  // mapped singly above.
  if (network >= 4 && network <= 13) {
    return network - 1;
  }
  return -1;
}

}  // namespace escape
