#pragma once

#include <filesystem>
#include <memory>

#include "adsanalytics/AdServices.h"
#include "adsanalytics/AnalyticsServices.h"
#include "adsanalytics/ads/DialogAdScreens.h"
#include "adsanalytics/attribution/SeedInstallDataRequest.h"
#include "adsanalytics/seam/IConfigReloadRequest.h"
#include "adsanalytics/track/ConfigAnalyticsTables.h"
#include "meta/giftui/GiftDialogOpener.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/SimulatedAndroidSide.h"
#include "platform/core/WeakHandle.h"
#include "startup/seam/StartUpSeams.h"
#include "startup/services/GameAnalyticsContext.h"
#include "startup/services/GameAnalyticsStartUp.h"
#include "startup/services/GameAndroidStartUp.h"
#include "startup/services/GameFeatureStartUp.h"

namespace platform {
class AppSettings;
class Engine;
class GameObject;
class Resources;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

class ConfigReloadFlag;

// The Android side of this machine and the services over it that the start-up brings up: analytics, ads
// with their full-screen stand-in, attribution, the feature managers and the gift dialogs. Made once per run,
// before the start-up boots; the engine and the settings outlive it.
class GameServices {
 public:
  // The phone's id is kept in `data_folder`; the Android side's event log goes to its logs folder.
  // Effects are made from `templates` and `resources`.
  GameServices(platform::Engine& engine, const platform::AppSettings& settings,
               const std::filesystem::path& data_folder, platform::TemplateInstantiator& templates,
               platform::Resources& resources);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // The seams this serves where `seams` leaves them empty: the bridges, the analytics start-up and the
  // feature managers.
  void FillSeams(StartUpSeams& seams);
  // The first attribution data asks for a configuration reload through the start-up's flag.
  void ConnectReloadFlag(ConfigReloadFlag& flag) { reload_.flag = &flag; }

  AnalyticsServices& Analytics() { return analytics_; }
  AdServices& Ads() { return ads_; }
  platform::SimulatedAndroidSide& Side() { return side_; }

 private:
  struct ReloadRequest final : IConfigReloadRequest {
    void RequestConfigReload() override;
    ConfigReloadFlag* flag = nullptr;
  };

  void ShowAdsFullScreen();

  platform::Engine& engine_;
  platform::AndroidMessageDispatcher dispatcher_;
  platform::SimulatedAndroidSide side_;
  GameAnalyticsContext context_;
  ConfigAnalyticsTables tables_;
  AnalyticsServices analytics_;
  DialogAdScreens ad_screens_;
  ReloadRequest reload_;
  SeedInstallDataRequest install_data_;
  AdServices ads_;
  ThinkingDataSetting tracker_setting_;
  GameAndroidStartUp android_;
  GameAnalyticsStartUp analytics_start_up_;
  GameFeatureStartUp features_;
  GiftDialogOpener gift_dialogs_;
  platform::WeakHandle<platform::GameObject> ad_overlay_;
};

}  // namespace escape
