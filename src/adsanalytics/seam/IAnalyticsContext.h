#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adsanalytics/AdsAnalyticsTypes.h"

namespace escape {

// What the analytics events read of the subsystems above this one (content packages, screens, the running
// level, level choice, the ad bridge). Start-up implements it over those subsystems and hands it to
// TrackEvent; every answer must be safe to ask at any time, with neutral values while a subsystem is absent.
class IAnalyticsContext {
 public:
  virtual ~IAnalyticsContext() = default;

  // Version number of the installed content packages.
  virtual int ResourceVersion() const = 0;
  // Name of the top container of a screen layer (140, 35, 55); nothing when the layer has no content.
  virtual std::optional<std::string> LayerTopContainerName(int layer) const = 0;
  virtual bool IsLayerVisible(int layer) const = 0;
  // Difficulty of the level configuration chosen for a level number.
  virtual int LevelDifficultyOf(int level) const = 0;
  // The running level's statistics.
  virtual LevelTargetInfo TargetInfo() const = 0;
  virtual GemMix OrigionGemInfo() const = 0;
  virtual GemMix RestGemInfo() const = 0;
  virtual std::vector<std::string> StationOccupancyRates() const = 0;
  // Readiness of the ad service.
  virtual bool IsRewardAdReady() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual AnalyticsDeviceInfo DeviceInfo() const = 0;
};

}  // namespace escape
