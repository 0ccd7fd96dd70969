#pragma once

#include <string>

#include "adsanalytics/bridge/AppsflyerSDK.h"
#include "adsanalytics/bridge/FBAdrevenueSDK.h"
#include "adsanalytics/bridge/FacebookMetaSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/bridge/SDKUtils.h"
#include "adsanalytics/bridge/ThinkingDataSDK.h"
#include "adsanalytics/bridge/ThinkingDataSetting.h"
#include "adsanalytics/catalogue/ItemTrack.h"
#include "adsanalytics/catalogue/OpenAppTrack.h"
#include "adsanalytics/seam/IAnalyticsContext.h"
#include "adsanalytics/seam/IAnalyticsTables.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/IAndroidSide.h"

namespace platform {
class Engine;
class WallClock;
}  // namespace platform

namespace escape {

// The analytics bridges and the analytics service, made once per process by start-up. Everything passed in
// must outlive it. Start-up calls the three starts in the frames of its sequence.
class AnalyticsServices {
 public:
  AnalyticsServices(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
                    platform::Engine& engine, const platform::WallClock& clock,
                    const IAnalyticsContext& context, const IAnalyticsTables& tables);

  // First frame: Firebase (crash hook off), its ad revenue for "ApplovinMax", then the consent prompt, whose
  // yes turns on Firebase's consent monitoring.
  void StartFirebaseAndConsent();
  // Next frame: the event tracker, identified by the device id.
  void StartTracker(const ThinkingDataSetting& setting, const std::string& device_id);
  // After the attribution start: the social service.
  void StartSocial() { facebook_.initialization(); }

  SDKUtils& Utils() { return utils_; }
  FirebaseSDK& Firebase() { return firebase_; }
  ThinkingDataSDK& Tracker() { return tracker_; }
  AppsflyerSDK& Appsflyer() { return appsflyer_; }
  FacebookMetaSDK& Facebook() { return facebook_; }
  TrackEvent& Events() { return events_; }
  ItemTrack& Items() { return items_; }
  OpenAppTrack& OpenApp() { return open_app_; }

 private:
  SDKUtils utils_;
  FirebaseSDK firebase_;
  FBAdrevenueSDK firebase_ad_revenue_;
  ThinkingDataSDK tracker_;
  AppsflyerSDK appsflyer_;
  FacebookMetaSDK facebook_;
  TrackEvent events_;
  ItemTrack items_;
  OpenAppTrack open_app_;
};

}  // namespace escape
