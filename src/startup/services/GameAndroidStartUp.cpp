/*
 * Turns numbered start-up stages into calls on the analytics and ad services, one stage per call,
 * while the ads themselves start separately through InitAdSdk.
 */
#include "startup/services/GameAndroidStartUp.h"

#include "adsanalytics/AdServices.h"
#include "adsanalytics/AnalyticsServices.h"
#include "platform/core/Log.h"

namespace escape {

// The services and the tracker setting are held by reference and must outlive this object; the ad
// units and the id are its own.
GameAndroidStartUp::GameAndroidStartUp(AnalyticsServices& analytics, AdServices& ads,
                                       const ThinkingDataSetting& tracker, AppLovinMaxSetting ad_units,
                                       std::string device_id)
    : analytics_(analytics),
      ads_(ads),
      tracker_(tracker),
      ad_units_(std::move(ad_units)),
      device_id_(std::move(device_id)) {}

void GameAndroidStartUp::InitSdkStage(int stage) {
  switch (stage) {
    case 1:
      analytics_.StartFirebaseAndConsent();
      return;
    case 2:
      analytics_.StartTracker(tracker_, device_id_);
      return;
    case 3:
      ads_.StartAttribution(device_id_);
      return;
    case 4:
      analytics_.StartSocial();
      return;
    default:
      // Stages outside 1 to 4, such as 0 or 5, start nothing.
      platform::Log::Error("start-up: no bridge stage ", stage);
  }
}

void GameAndroidStartUp::InitAdSdk(int play_days, bool is_subscriber) {
  ads_.StartAds(play_days, is_subscriber, ad_units_, device_id_);
}

}  // namespace escape
