/*
 * Answers the level flow's questions about what surrounds a level by forwarding them to the home
 * shell, the loading door, the stamina manager and the analytics. The shell and the analytics are
 * optional pointers and the door is looked up at each call, so a missing piece leads to a log line
 * or a no-op.
 */
#include "startup/flow/LevelSurroundings.h"

#include "adsanalytics/track/TrackEvent.h"
#include "meta/StaminaManager.h"
#include "platform/core/Log.h"
#include "startup/seam/IHomeShell.h"
#include "startup/sequence/LoadingGame.h"

namespace escape {

bool LevelSurroundings::HasHomeShell() const {
  return home_ != nullptr ? home_->IsOpen() : has_home_shell_;
}

void LevelSurroundings::OpenHomeShell() {
  if (home_ == nullptr) {
    platform::Log::Info("level flow: no home shell yet; the level stays closed");
    return;
  }
  home_->Create();
  has_home_shell_ = true;
}

void LevelSurroundings::CloseHomeShell() {
  if (home_ != nullptr) {
    home_->Close();
  }
  has_home_shell_ = false;
}

void LevelSurroundings::OpenLoadingDoor() {
  LoadingGame::Create(true);
}

// With no door on screen the task completes without waiting, so the level flow can await it either
// way; OpenTheDoor works alike.
platform::Task LevelSurroundings::WaitReloadConfig() {
  if (LoadingGame* door = LoadingGame::Inst()) {
    co_await door->WaitReloadConfig();
  }
}

platform::Task LevelSurroundings::OpenTheDoor() {
  if (LoadingGame* door = LoadingGame::Inst()) {
    co_await door->OpenTheDoor();
  }
}

bool LevelSurroundings::HasStamina() const {
  return StaminaManager::Instance().HasStamina();
}

void LevelSurroundings::ReportLevelStart(const FinalLoadedLevelConfig& config) {
  if (events_ == nullptr) {
    platform::Log::Info("event Level_Start ", config.Level);
    return;
  }
  // The difficulty and shape are set first, so that they are in place when the event is raised.
  events_->SetLevelConfig({static_cast<int>(config.LevelDifficulty), config.GameLevelCfg.ShapeId});
  events_->Level_Start();
}

}  // namespace escape
