#pragma once

#include "adsanalytics/seam/IAnalyticsContext.h"

namespace platform {
class Engine;
}

namespace escape {

class AdvertisingInterfaceSDK;

// What analytics reads of the running game: the installed packages, the screen layers, the level choice and
// the running level's statistics, the ad bridge and the device. Every answer is neutral while its subsystem
// is absent.
class GameAnalyticsContext final : public IAnalyticsContext {
 public:
  explicit GameAnalyticsContext(const platform::Engine& engine) : engine_(engine) {}

  // The ad bridge is made after analytics, which it reports to; until then no ad is ready.
  void SetAdBridge(AdvertisingInterfaceSDK* bridge) { ad_bridge_ = bridge; }

  int ResourceVersion() const override;
  std::optional<std::string> LayerTopContainerName(int layer) const override;
  bool IsLayerVisible(int layer) const override;
  int LevelDifficultyOf(int level) const override;
  LevelTargetInfo TargetInfo() const override;
  GemMix OrigionGemInfo() const override;
  GemMix RestGemInfo() const override;
  std::vector<std::string> StationOccupancyRates() const override;
  bool IsRewardAdReady() const override;
  bool IsInterstitialReady() const override;
  AnalyticsDeviceInfo DeviceInfo() const override;

 private:
  const platform::Engine& engine_;
  AdvertisingInterfaceSDK* ad_bridge_ = nullptr;
};

}  // namespace escape
