#pragma once

#include <functional>
#include <string>

#include "platform/task/ProgressTask.h"

namespace escape {

// Everything the start-up sequence calls, in the order it calls it; the game's implementation reaches the
// subsystems, the tests record the calls.
class IStartUpServices {
 public:
  virtual ~IStartUpServices() = default;

  // DB.InitData, GameDataManager.LoadLocalData, ServerDateTime.RequestRealTime.
  virtual void InitPlayerData() = 0;
  // The four bridge stages (1 to 4) of the first full run in a process.
  virtual void InitSdkStage(int stage) = 0;
  virtual void RequestAppInReviewContext() = 0;
  // The patch probe; it may push the patch process. Ends at once when offline.
  virtual platform::ProgressTask LoadVersionInfo() = 0;
  // Layers 140 and 145 (stack) and 160 and 170 (default).
  virtual void InitUILayers() = 0;
  // The ad bridge, its logger and the ad manager, once per process.
  virtual void InitAdSdk() = 0;
  virtual bool IsReviewRequestLoading() = 0;
  // AppStoreReviewMode.Set(CheckContainCurrentVersion()).
  virtual void SetAppStoreReviewMode() = 0;
  // Labels cleared, the segment table loaded, labels fetched, the rule matched, logged and sent.
  virtual void InitPlayerLabel() = 0;
  virtual platform::ProgressTask LoadAllConfigs(bool is_reload) = 0;
  // TrackEvent.InitTrackEventData, ItemTrack.Init, OpenAppTrack.Track: every full run.
  virtual void InitAnalyticsStartUp() = 0;
  // The feature managers' InitData in their fixed order: every run, the reload too.
  virtual void InitFeatureManagers() = 0;
  // The effect layer and managers: every full run; creating them again keeps the ones there.
  virtual void CreateEffectManagers() = 0;

  // UserLabelGetCountry.RequestCountry, when the loading screen starts; answered on a later frame.
  virtual void RequestCountry() = 0;
  // Why the game's content cannot be used (a damaged package or version data); empty when it can.
  virtual std::string ContentFault() = 0;
  // "Start_Begin_Game" to the tracker only.
  virtual void SendStartBeginGame() = 0;
  // GameUser.Level <= common_const.LevelToMain and StaminaManager.HasStamina.
  virtual bool ShouldStartLevelFromLaunch() = 0;
  // EscapeGameEntrance.StartGame_FromLv1Launch: exactly one of the two callbacks runs, on a later frame.
  virtual void StartLevelFromLaunch(std::function<void()> on_started, std::function<void()> on_failed) = 0;
  // AppMainScene.Create on layer 55.
  virtual void OpenHomeShell() = 0;
};

}  // namespace escape
