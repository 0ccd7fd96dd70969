/*
 * Answers analytics queries by reading the other subsystems at the moment of the call, and keeps
 * no copy of the results. Where the package controller, the layer controller or the ad bridge is
 * absent, the answer is a neutral one: version 0, no name, not visible or not ready. The level
 * queries have no such fallback and go straight to the statistics and the level configuration.
 */
#include "startup/services/GameAnalyticsContext.h"

#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/LayerControllerBase.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "startup/package/ContentPackageController.h"

namespace escape {
namespace {

// The statistics' colour mix: shares in their listed order, each with its count.
GemMix MixOf(const GemInfo& info) {
  GemMix mix;
  for (const auto& [colour, ratio] : info.Ratios) {
    mix.Ratios.push_back(ratio);
    // Both lists stay parallel: index i means the same colour in each. A colour with a share but
    // no count gets 0, so that later counts do not shift. Shares 0.6 and 0.4 with a count of 6 for
    // the first colour only give counts 6 and 0. A colour that has only a count is left out.
    const auto count = info.Counts.find(colour);
    mix.Counts.push_back(count == info.Counts.end() ? 0 : count->second);
  }
  return mix;
}

}  // namespace

int GameAnalyticsContext::ResourceVersion() const {
  return ContentPackageController::HasInstance() ? ContentPackageController::Instance().VersionNumber() : 0;
}

// Empty in three cases: no layer controller exists, the layer is unknown to it, or the layer has
// no current container. Otherwise the name is that of the container's game object, not of its
// class.
std::optional<std::string> GameAnalyticsContext::LayerTopContainerName(int layer) const {
  if (!LayerController::HasInstance()) {
    return std::nullopt;
  }
  const LayerControllerBase* controller = LayerController::Instance().GetLayerController(layer);
  const LayerContainer* top = controller != nullptr ? controller->CurrentContainer() : nullptr;
  if (top == nullptr) {
    return std::nullopt;
  }
  return top->GetGameObject().Name();
}

bool GameAnalyticsContext::IsLayerVisible(int layer) const {
  return LayerController::HasInstance() && LayerController::Instance().IsLayerVisible(layer);
}

int GameAnalyticsContext::LevelDifficultyOf(int level) const {
  // Looks up the level passed in, which need not be the one being played, and returns its
  // difficulty as a plain number.
  return static_cast<int>(LevelConfigLogicLoader::Instance().Load(level).LevelDifficulty);
}

LevelTargetInfo GameAnalyticsContext::TargetInfo() const {
  const EscapeDataStatistics& statistics = EscapeDataStatistics::Instance();
  // The values are matched to the fields by position, so their order has to follow the declaration
  // of LevelTargetInfo; two swapped values of one type would still compile.
  return LevelTargetInfo{statistics.GetTotalTargetCount(), statistics.GetRemainingTargetCount(),
                         statistics.GetRestTargetPercent(), statistics.GetDistinctManColorCount(),
                         statistics.GetStationCount()};
}

GemMix GameAnalyticsContext::OrigionGemInfo() const {
  return MixOf(EscapeDataStatistics::Instance().GetOrigionGemInfo());
}

GemMix GameAnalyticsContext::RestGemInfo() const {
  return MixOf(EscapeDataStatistics::Instance().GetRestGemInfo());
}

std::vector<std::string> GameAnalyticsContext::StationOccupancyRates() const {
  return EscapeDataStatistics::Instance().GetStationOccupancyRates();
}

bool GameAnalyticsContext::IsRewardAdReady() const {
  // The null test comes first, so before a bridge is set the answer is simply that no ad is ready.
  return ad_bridge_ != nullptr && ad_bridge_->IsRewardAdReady();
}

bool GameAnalyticsContext::IsInterstitialReady() const {
  return ad_bridge_ != nullptr && ad_bridge_->IsReadyInterstitial();
}

AnalyticsDeviceInfo GameAnalyticsContext::DeviceInfo() const {
  const platform::Device& device = engine_.GetDevice();
  // Filled by position too: identifier, model, operating system, application version.
  return AnalyticsDeviceInfo{device.DeviceUniqueIdentifier(), device.DeviceModel(), device.OperatingSystem(),
                             device.ApplicationVersion()};
}

}  // namespace escape
