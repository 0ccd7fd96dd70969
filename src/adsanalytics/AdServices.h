#pragma once

#include <string>

#include "adsanalytics/AnalyticsServices.h"
#include "adsanalytics/ads/AdCountManager.h"
#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"
#include "adsanalytics/ads/AdvertisingManager.h"
#include "adsanalytics/ads/AppLovinMaxSetting.h"
#include "adsanalytics/ads/GlobalModule.h"
#include "adsanalytics/ads/NewMaxAdsLogger.h"
#include "adsanalytics/attribution/AppsflyerManualConversion.h"
#include "adsanalytics/bridge/AppsFlyerAdRevenueSDK.h"
#include "adsanalytics/bridge/AppsflyerSetting.h"

namespace escape {

class IAdScreens;
class IConfigReloadRequest;
class IInstallDataRequest;
class IInterstitialPlayCounter;

// What the layers above need of the seams of the ad and attribution services.
struct AdSeams {
  IAdScreens& Screens;
  IInterstitialPlayCounter& InterstitialPlays;
  IConfigReloadRequest& Reload;
  IInstallDataRequest& InstallData;
};

// The ad mediation bridge, the ad logger, the ad manager and its rules, the energy-ad quota and the install
// attribution, made once per process by start-up over the analytics services. Everything passed in must
// outlive it.
class AdServices {
 public:
  AdServices(AnalyticsServices& analytics, platform::IAndroidSide& side,
             platform::AndroidMessageDispatcher& dispatcher, platform::Engine& engine, AdSeams seams,
             AppsflyerSetting attribution, std::string application_id);

  // The attribution start (third frame of the service starts): pushed answers are applied, the start
  // answer begins the one pull and the ad-revenue reporting.
  void StartAttribution(const std::string& device_id);
  // The ad start: the segment, the bridge for "AppLovinMax", the logger, then the manager's listeners.
  void StartAds(int play_days, bool is_subscriber, const AppLovinMaxSetting& setting,
                const std::string& device_id);

  AdvertisingInterfaceSDK& Bridge() { return bridge_; }
  NewMaxAdsLogger& Logger() { return logger_; }
  AdvertisingManager& Manager() { return manager_; }
  GlobalModule& Global() { return global_; }
  AdCountManager& Counts() { return counts_; }
  AppsflyerManualConversion& Conversion() { return conversion_; }

 private:
  AnalyticsServices& analytics_;
  AdvertisingInterfaceSDK bridge_;
  NewMaxAdsLogger logger_;
  AdvertisingManager manager_;
  GlobalModule global_;
  AdCountManager counts_;
  AppsflyerSetting attribution_;
  AppsflyerManualConversion conversion_;
  AppsFlyerAdRevenueSDK ad_revenue_;
};

}  // namespace escape
