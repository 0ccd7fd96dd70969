/*
 * Builds start-up and reload as lists of step functions and passes them to the loading manager
 * with a finish callback. Most steps are coroutines here that call the services and yield a
 * progress fraction, with 1.0 for a full step; two hand on the services' own tasks. Flags in the
 * loader outlive a sequence and keep the bridge steps from running twice. The review request is
 * started in step 3 and waited for in step 9, so the steps between do not stand idle.
 */
#include "startup/sequence/GameLoader.h"

#include "platform/core/Log.h"
#include "startup/loading/GameLoadingManager.h"
#include "startup/sequence/IStartUpServices.h"

namespace escape {
namespace {

// Step 9 relies on the review request's own 8 s time-out; this cap (about 12 s at 60 frames a second) keeps
// a request that never ends from holding the loading screen.
constexpr int kMaxReviewWaitFrames = 720;

}  // namespace

std::vector<LoadingProcessorModules::Step> GameLoader::LoadingSteps() {
  return {
      [this] { return InitPlayerData(); },
      [this] { return InitAllSDK(); },
      [this] { return RequestAppInReviewContext(); },
      [this] { return services_->LoadVersionInfo(); },
      [this] { return InitUILayers(); },
      [this] { return PreloadPackageInfo(); },
      [this] { return LoginDataUpdate(); },
      [this] { return InitAdSDK(); },
      [this] { return WaitRequestAppInReviewContext(); },
      [this] { return InitPlayerLabel(false); },
      [this] { return services_->LoadAllConfigs(false); },
      [this] { return InitFunctionManagerData(false); },
  };
}

// The last three start-up steps again, in the same order, with the reload flag true. Labels come
// before the configurations and these before the managers, as in a full run.
std::vector<LoadingProcessorModules::Step> GameLoader::ReloadingSteps() {
  return {
      [this] { return InitPlayerLabel(true); },
      [this] { return services_->LoadAllConfigs(true); },
      [this] { return InitFunctionManagerData(true); },
  };
}

void GameLoader::BeginLoading(std::function<void()> on_finish) {
  // Tested before the process is made, because the steps use services_ without a test of their
  // own.
  if (services_ == nullptr) {
    platform::Log::Error("GameLoader: no start-up services; the sequence cannot begin");
    return;
  }
  GameLoadingManager::Instance().CreateLoadingProcess(LoadingSteps(), std::move(on_finish));
}

void GameLoader::BeginReloading(std::function<void()> on_finish) {
  if (services_ == nullptr) {
    platform::Log::Error("GameLoader: no start-up services; the reload cannot begin");
    return;
  }
  platform::Log::Warning("=====GameLoader BeginReloading====");
  // The wrapper logs the end even when the caller passed no callback; an empty std::function would
  // throw if called.
  GameLoadingManager::Instance().CreateLoadingProcess(ReloadingSteps(), [on_finish = std::move(on_finish)] {
    platform::Log::Warning("=====GameLoader EndReloading====");
    if (on_finish) {
      on_finish();
    }
  });
}

platform::ProgressTask GameLoader::InitPlayerData() {
  services_->InitPlayerData();
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::InitAllSDK() {
  if (sdk_initialized_) {
    co_return;
  }
  // Set before the first stage, not after the last: a sequence dropped at one of the yields below
  // counts as done, and a later one does not run stage 1 again.
  sdk_initialized_ = true;
  services_->InitSdkStage(1);
  co_yield 0.3f;
  services_->InitSdkStage(2);
  co_yield 0.4f;
  services_->InitSdkStage(3);
  co_yield 0.6f;
  services_->InitSdkStage(4);
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::RequestAppInReviewContext() {
  services_->RequestAppInReviewContext();
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::InitUILayers() {
  services_->InitUILayers();
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::PreloadPackageInfo() {
  co_return;
}

platform::ProgressTask GameLoader::LoginDataUpdate() {
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::InitAdSDK() {
  if (sdk_ad_initialized_) {
    co_return;
  }
  sdk_ad_initialized_ = true;
  services_->InitAdSdk();
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::WaitRequestAppInReviewContext() {
  // A request that has already ended skips the loop without a yield. Otherwise the test comes
  // before the yield, so frames 0 to 719 each yield once and the 721st check gives up.
  for (int frame = 0; services_->IsReviewRequestLoading(); ++frame) {
    if (frame == kMaxReviewWaitFrames) {
      platform::Log::Warning("GameLoader: the review-version request did not end; start-up goes on");
      break;
    }
    co_yield 0.4f;
  }
  // Both ways out of the loop lead here, so the mode is also set when the wait was cut short.
  services_->SetAppStoreReviewMode();
}

platform::ProgressTask GameLoader::InitPlayerLabel(bool /*is_reload*/) {
  // The one place the reload request is taken: one made from here on is kept for the next reload.
  reload_config_.Clear();
  services_->InitPlayerLabel();
  co_yield 1.0f;
}

platform::ProgressTask GameLoader::InitFunctionManagerData(bool is_reload) {
  // A reload repeats the feature managers but neither the analytics start-up before them nor the
  // effect managers after them.
  if (!is_reload) {
    services_->InitAnalyticsStartUp();
  }
  services_->InitFeatureManagers();
  if (!is_reload) {
    services_->CreateEffectManagers();
  }
  co_yield 1.0f;
}

}  // namespace escape
