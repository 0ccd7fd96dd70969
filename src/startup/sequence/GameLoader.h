#pragma once

#include <functional>
#include <vector>

#include "framework/Singleton.h"
#include "startup/loading/LoadingProcessorModules.h"
#include "startup/sequence/ConfigReloadFlag.h"

namespace escape {

class IStartUpServices;

// The start-up sequence (12 steps) and the configuration reload (3 steps) as loading processes. The bridge
// steps run once per process; everything else runs on every start-up.
class GameLoader final : public Singleton<GameLoader> {
 public:
  // Not owned; must outlive every process pushed. Null: no sequence can begin (logged).
  void SetServices(IStartUpServices* services) { services_ = services; }
  IStartUpServices* Services() const { return services_; }
  ConfigReloadFlag& ReloadConfig() { return reload_config_; }

  void BeginLoading(std::function<void()> on_finish);
  void BeginReloading(std::function<void()> on_finish);

  std::vector<LoadingProcessorModules::Step> LoadingSteps();
  std::vector<LoadingProcessorModules::Step> ReloadingSteps();

  bool SdkInitialized() const { return sdk_initialized_; }
  bool SdkAdInitialized() const { return sdk_ad_initialized_; }

 private:
  friend class Singleton<GameLoader>;
  GameLoader() = default;

  platform::ProgressTask InitPlayerData();
  platform::ProgressTask InitAllSDK();
  platform::ProgressTask RequestAppInReviewContext();
  platform::ProgressTask InitUILayers();
  platform::ProgressTask PreloadPackageInfo();
  platform::ProgressTask LoginDataUpdate();
  platform::ProgressTask InitAdSDK();
  platform::ProgressTask WaitRequestAppInReviewContext();
  platform::ProgressTask InitPlayerLabel(bool is_reload);
  platform::ProgressTask InitFunctionManagerData(bool is_reload);

  IStartUpServices* services_ = nullptr;
  ConfigReloadFlag reload_config_;
  bool sdk_initialized_ = false;
  bool sdk_ad_initialized_ = false;
};

}  // namespace escape
