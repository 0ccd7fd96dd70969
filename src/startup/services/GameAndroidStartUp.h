#pragma once

#include <string>

#include "startup/seam/IAndroidStartUp.h"

namespace escape {

class AdServices;
class AnalyticsServices;
struct ThinkingDataSetting;

// The bridge start-up over the analytics and ad services, identified by the device's id.
class GameAndroidStartUp final : public IAndroidStartUp {
 public:
  GameAndroidStartUp(AnalyticsServices& analytics, AdServices& ads, const ThinkingDataSetting& tracker,
                     std::string device_id);

  void InitSdkStage(int stage) override;
  void InitAdSdk(int play_days, bool is_subscriber) override;

 private:
  AnalyticsServices& analytics_;
  AdServices& ads_;
  const ThinkingDataSetting& tracker_;
  std::string device_id_;
};

}  // namespace escape
