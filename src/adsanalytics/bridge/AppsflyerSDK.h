#pragma once

#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/track/TrackParams.h"

namespace escape {

// Events to the attribution service.
class AppsflyerSDK {
 public:
  static constexpr const char* kClassName = "com.tessan.appsflyer.AppsflyerSDK";

  explicit AppsflyerSDK(platform::IAndroidSide& side) : class_(side, kClassName) {}

  void SendEvent(const std::string& name, const TrackParams* params);

 private:
  AndroidServiceClass class_;
};

}  // namespace escape
