/*
 * Builds the analytics bridges and the event service on top of them, then starts the bridges in
 * steps that start-up calls one by one.
 */
#include "adsanalytics/AnalyticsServices.h"

namespace escape {

// Members are built in the header's order, not this list's: events_ takes four bridges, and items_
// and open_app_ take events_, so the bridges must stay declared first.
AnalyticsServices::AnalyticsServices(platform::IAndroidSide& side,
                                     platform::AndroidMessageDispatcher& dispatcher, platform::Engine& engine,
                                     const platform::WallClock& clock, const IAnalyticsContext& context,
                                     const IAnalyticsTables& tables)
    : utils_(side, dispatcher, engine),
      firebase_(side),
      firebase_ad_revenue_(side),
      tracker_(side),
      appsflyer_(side, dispatcher, engine),
      facebook_(side, dispatcher, engine),
      events_({tracker_, firebase_, appsflyer_, facebook_}, context, tables),
      items_(events_),
      open_app_(events_, clock) {}

void AnalyticsServices::StartFirebaseAndConsent() {
  firebase_.Initialize(false);
  firebase_ad_revenue_.Initialize("ApplovinMax");
  // The answer comes through a callback that uses firebase_, so this object must still exist then.
  utils_.CheckUmp([this](bool consent_given) {
    if (consent_given) {
      firebase_.MonitorConsentString();
    }
  });
}

void AnalyticsServices::StartTracker(const ThinkingDataSetting& setting, const std::string& device_id) {
  tracker_.initialization(setting, device_id);
}

}  // namespace escape
