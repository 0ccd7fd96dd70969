/*
 * Starts ad-revenue reporting with one call that names the ad platform, sent through a wrapper
 * bound to the Java class at construction; it stores no answer or callback.
 */
#pragma once

#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"

namespace escape {

// Starts Firebase's ad-revenue reporting.
class FBAdrevenueSDK {
 public:
  static constexpr const char* kClassName = "com.tessan.sdk.firebase.FIRAdRevenueSDK";

  explicit FBAdrevenueSDK(platform::IAndroidSide& side) : class_(side, kClassName) {}

  // Start-up passes "ApplovinMax".
  void Initialize(const std::string& ad_platform) { class_.Call("initialize", ad_platform); }

 private:
  AndroidServiceClass class_;
};

}  // namespace escape
