/*
 * Builds the ad and attribution objects over the analytics services and starts them in two
 * separate steps. The bridge is shared by the logger and the manager, and those two in turn feed
 * the global rules, so construction follows that order. StartAttribution links the attribution
 * callbacks to the conversion and revenue objects, and StartAds brings up the bridge before its
 * users.
 */
#include "adsanalytics/AdServices.h"

#include "platform/core/Engine.h"

namespace escape {

AdServices::AdServices(AnalyticsServices& analytics, platform::IAndroidSide& side,
                       platform::AndroidMessageDispatcher& dispatcher, platform::Engine& engine,
                       AdSeams seams, AppsflyerSetting attribution, std::string application_id)
    : analytics_(analytics),
      bridge_(side, dispatcher, engine),
      logger_(analytics.Events(), bridge_, dispatcher, engine),
      manager_(bridge_, analytics.Events(), analytics.Firebase()),
      global_(manager_, logger_, analytics.Events(), seams.Screens, seams.InterstitialPlays,
              engine.GetClock()),
      counts_(engine.GetWallClock()),
      attribution_(attribution),
      conversion_(engine, analytics.Events(), seams.Reload, seams.InstallData, std::move(attribution),
                  std::move(application_id)),
      ad_revenue_(side) {}

void AdServices::StartAttribution(const std::string& device_id) {
  AppsflyerConversionDelegate delegate;
  // Both callbacks capture this, so the object must still exist whenever either runs.
  delegate.OnConversionDataSuccess = [this](const std::string& text) {
    conversion_.OnConversionDataSuccess(text, "SDK");
  };
  analytics_.Appsflyer().Initialize(attribution_, device_id, std::move(delegate),
                                    [this](const std::string& uid) {
                                      conversion_.ManualGetConversionData(uid);
                                      ad_revenue_.Init();
                                    });
}

void AdServices::StartAds(int play_days, bool is_subscriber, const AppLovinMaxSetting& setting,
                          const std::string& device_id) {
  bridge_.SetSegment(play_days, is_subscriber);
  bridge_.initialization("AppLovinMax", setting, device_id);
  logger_.Init();
  manager_.Initialize();
}

}  // namespace escape
