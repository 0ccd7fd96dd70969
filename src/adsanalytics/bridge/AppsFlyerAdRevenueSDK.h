#pragma once

#include <cstdint>

#include "platform/android/IAndroidSide.h"

namespace escape {

// The attribution provider's ad-revenue reporting for the ApplovinMax network, started once.
class AppsFlyerAdRevenueSDK {
 public:
  static constexpr const char* kClassName = "com.tessan.sdk.appsflyer.adrevenue.AFAdRevenueSDK";
  static constexpr int kApplovinMax = 3;

  explicit AppsFlyerAdRevenueSDK(platform::IAndroidSide& side) : side_(side) {}

  // The first call only: the static start with the application and the Android network code.
  void Init();
  // The plug-in's network number as the Android class numbers it; -1 for an unknown one.
  static std::int32_t AndroidNetworkCode(int network);

 private:
  platform::IAndroidSide& side_;
  bool is_init_ = false;
};

}  // namespace escape
