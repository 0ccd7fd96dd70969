#pragma once

#include <string>

#include "startup/seam/StartUpSeams.h"
#include "startup/sequence/IStartUpServices.h"

namespace escape {

class PatchUpdateService;

// The start-up sequence's calls as the game makes them: the player records, the review request, the layers,
// the labels, the configuration and languages from the packages, and the seams of the other subsystems.
class GameStartUpServices final : public IStartUpServices {
 public:
  explicit GameStartUpServices(StartUpSeams seams) : seams_(std::move(seams)) {}
  // Not owned; null: the probe ends at once, as offline.
  void SetPatchUpdate(PatchUpdateService* patch_update) { patch_update_ = patch_update; }

  void InitPlayerData() override;
  void InitSdkStage(int stage) override;
  void RequestAppInReviewContext() override;
  platform::ProgressTask LoadVersionInfo() override;
  void InitUILayers() override;
  void InitAdSdk() override;
  bool IsReviewRequestLoading() override;
  void SetAppStoreReviewMode() override;
  void InitPlayerLabel() override;
  platform::ProgressTask LoadAllConfigs(bool is_reload) override;
  void InitAnalyticsStartUp() override;
  void InitFeatureManagers() override;
  void CreateEffectManagers() override;
  void RequestCountry() override;
  std::string ContentFault() override;
  void SendStartBeginGame() override;
  bool ShouldStartLevelFromLaunch() override;
  void StartLevelFromLaunch(std::function<void()> on_started, std::function<void()> on_failed) override;
  void OpenHomeShell() override;

  // The scene on screen: "loading" until the start-up has led to a level or home, then "home" while the home
  // shell is open and "level" otherwise (a level is played only with home closed); without a home shell,
  // where the start-up led.
  std::string SceneName() const;

 private:
  static void LogLabelStatus();
  void UpdateLabelInfo();

  StartUpSeams seams_;
  PatchUpdateService* patch_update_ = nullptr;
  std::string led_to_ = "loading";
};

}  // namespace escape
