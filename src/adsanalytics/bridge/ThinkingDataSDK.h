#pragma once

#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/bridge/ThinkingDataSetting.h"
#include "adsanalytics/track/TrackParams.h"

namespace escape {

// The event tracker: events, duration timers and user properties.
class ThinkingDataSDK {
 public:
  static constexpr const char* kClassName = "com.game.thinkingAnalytics.ThinkingAnalyticsSDK";

  explicit ThinkingDataSDK(platform::IAndroidSide& side) : class_(side, kClassName) {}

  // initialize with the setting's key and server, identify with the device id, then auto-tracking.
  void initialization(const ThinkingDataSetting& setting, const std::string& device_id);
  void SetIdentify(const std::string& id) { class_.Call("identify", id); }
  void SetEnableAutoTrack() { class_.Call("enableAutoTrack"); }
  void SetTimeEvent(const std::string& name) { class_.Call("timeEvent", name); }
  void TrackEvent(const std::string& name, const TrackParams* params);
  void UserSet(const TrackParams* params) { CallWithParams("userSet", params); }
  void UserSetOnce(const TrackParams* params) { CallWithParams("userSetOnce", params); }
  void UserAdd(const TrackParams* params) { CallWithParams("userAdd", params); }

 private:
  void CallWithParams(const std::string& method, const TrackParams* params);

  AndroidServiceClass class_;
};

}  // namespace escape
