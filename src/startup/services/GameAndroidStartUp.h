#pragma once

#include <string>

#include "adsanalytics/ads/AppLovinMaxSetting.h"
#include "startup/seam/IAndroidStartUp.h"

namespace escape {

class AdServices;
class AnalyticsServices;
struct ThinkingDataSetting;

// The bridge start-up over the analytics and ad services, identified by the device's id; the ads start with
// the given ad units.
class GameAndroidStartUp final : public IAndroidStartUp {
 public:
  GameAndroidStartUp(AnalyticsServices& analytics, AdServices& ads, const ThinkingDataSetting& tracker,
                     AppLovinMaxSetting ad_units, std::string device_id);

  void InitSdkStage(int stage) override;
  void InitAdSdk(int play_days, bool is_subscriber) override;

 private:
  AnalyticsServices& analytics_;
  AdServices& ads_;
  const ThinkingDataSetting& tracker_;
  AppLovinMaxSetting ad_units_;
  std::string device_id_;
};

}  // namespace escape
