/*
 * Runs the transitions between home screen and level as coroutines: start, next level, restart and
 * quit. Each public method first checks that Wire has supplied the stage and surroundings, then
 * passes a task to FlaggedTask, which lets one transition run at a time and drops requests made
 * meanwhile. The stage does the work on the level and HUD, the surroundings handle the home shell,
 * loading door and reports, and the order of calls inside each task decides what the player sees.
 */
#include "levelscene/flow/EscapeGameEntrance.h"

#include <optional>

#include "framework/ConstGroups.h"
#include "framework/TimerManager.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/DB.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {
namespace {

constexpr double kUnlockDialogDelaySeconds = 0.25;

// Clears the running flag however the transition ends: finished, or destroyed with its host mid-way.
class RunningFlag {
 public:
  // Holds a reference, so the flag must outlive this object.
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void EscapeGameEntrance::Wire(ILevelFlowStage& stage, ILevelFlowSurroundings& surroundings) {
  // The pointers are borrowed: both objects must stay alive until Unwire, and until any running
  // transition has ended, since tasks use them again after each wait.
  stage_ = &stage;
  surroundings_ = &surroundings;
}

void EscapeGameEntrance::Unwire() {
  stage_ = nullptr;
  surroundings_ = nullptr;
}

bool EscapeGameEntrance::RefuseUnwired(const char* transition) const {
  if (IsWired()) {
    return false;
  }
  platform::Log::Error("EscapeGameEntrance.", transition, ": the level flow is not wired yet; refused");
  return true;
}

void EscapeGameEntrance::StartGame_FromLv1Launch(StartedCallback started, StartedCallback failed) {
  // Flagged too: a start-button tap during the launch start must not start a second level.
  if (!RefuseUnwired("StartGame_FromLv1Launch")) {
    FlaggedTask(StartGame_Quick(std::move(started), std::move(failed)));
  }
}

void EscapeGameEntrance::StartGame_FromMain(StartedCallback started) {
  // The wiring check comes first because the stamina check already goes through surroundings_.
  // Without stamina no task is made and started is not called.
  if (!RefuseUnwired("StartGame_FromMain") && surroundings_->HasStamina()) {
    FlaggedTask(StartGame_Quick(std::move(started)));
  }
}

void EscapeGameEntrance::StartNextGame_FromVictory(StartedCallback started) {
  if (!RefuseUnwired("StartNextGame_FromVictory")) {
    FlaggedTask(NextGame_FromVictory(std::move(started)));
  }
}

platform::Task EscapeGameEntrance::NextGame_FromVictory(StartedCallback started) {
  // Inside the flag: a dropped request must not leave the player without a level.
  stage_->DestroyLevel();
  stage_->CloseHud();
  co_await StartGame_Quick(std::move(started));
}

void EscapeGameEntrance::RestartGame_FromPause() {
  if (!RefuseUnwired("RestartGame_FromPause")) {
    FlaggedTask(RestartGame_CommonLogic());
  }
}

void EscapeGameEntrance::RestartGame_FromFail() {
  if (!RefuseUnwired("RestartGame_FromFail")) {
    FlaggedTask(RestartGame_CommonLogic());
  }
}

void EscapeGameEntrance::QuitGame_FromPause() {
  if (!RefuseUnwired("QuitGame_FromPause")) {
    FlaggedTask(QuitGame_CommonLogic());
  }
}

void EscapeGameEntrance::QuitGame_FromVictory() {
  // Quitting is the same from every screen, so the pause version serves all three; a refusal is
  // therefore logged under its name.
  QuitGame_FromPause();
}
void EscapeGameEntrance::QuitGame_FromFail() {
  QuitGame_FromPause();
}

void EscapeGameEntrance::FlaggedTask(platform::Task task) {
  if (is_loading_task_running_) {
    return;  // dropped: the coroutine never starts and is destroyed here
  }
  // Raised before the task is handed over, not just when RunFlagged begins, so a second request in
  // between is already dropped.
  is_loading_task_running_ = true;
  TimerManager::Instance().StartTask(RunFlagged(std::move(task)));
}

platform::Task EscapeGameEntrance::RunFlagged(platform::Task task) {
  const RunningFlag flag(is_loading_task_running_);
  // The flag object lives in this coroutine's frame, so it spans every wait of the inner task and
  // falls when the frame goes.
  co_await std::move(task);
}

void EscapeGameEntrance::EnsureGameComponentsLoaded() {
  stage_->EnsureGameComponentsLoaded();
}

void EscapeGameEntrance::LeaveUnloadedLevel() {
  // Clears what a failed load left and brings the player home. The shell is opened only if absent,
  // because a start from the home screen still has it at this point.
  stage_->DestroyLevel();
  stage_->CloseHud();
  if (!surroundings_->HasHomeShell()) {
    surroundings_->OpenHomeShell();
  }
}

platform::Task EscapeGameEntrance::StartGame_Quick(StartedCallback started, StartedCallback failed) {
  const int level = DB::GameUser().GetCurrentLevel();
  const FinalLoadedLevelConfig config = LevelConfigLogicLoader::Instance().Load(level);
  EnsureGameComponentsLoaded();
  // The components are requested first and given a frame before the HUD opens. The config is a
  // local of the coroutine and so stays alive across these waits.
  co_await platform::NextFrame();
  co_await stage_->OpenHud();
  // On failure the home shell has not been closed yet and no level start has been reported; failed
  // is called and started is not.
  if (!stage_->LoadLevel(config)) {
    LeaveUnloadedLevel();
    if (failed) {
      failed();
    }
    co_return;
  }
  if (surroundings_->HasHomeShell()) {
    surroundings_->CloseHomeShell();
  }
  // Reported after a successful load and before play begins, so the start is on record ahead of
  // anything the level itself does.
  surroundings_->ReportLevelStart(config);
  stage_->StartLevel();
  // The unlock dialogs come before started, so that callback waits for their delays as well.
  co_await ShowUnlockDialogs(level);
  if (started) {
    started();
  }
}

// Offers at most one prop and one feature, in that order. If both are due, the feature waits its
// own 0.25 seconds after the prop dialog was opened, not after it was closed.
platform::Task EscapeGameEntrance::ShowUnlockDialogs(int level) {
  GameProcess& progress = DB::GameProcess();
  int prop_level = progress.CurPropUnlockLv();
  if (const std::optional<int> prop =
          EscapeDataManager::TryPropUnlock(level, common_const::PropUnlockLevel, prop_level)) {
    // Saved before the wait: if the task is destroyed during the delay, the unlock is already
    // recorded.
    progress.SetCurPropUnlockLv(prop_level);
    co_await platform::WaitSeconds(kUnlockDialogDelaySeconds);
    stage_->OpenPropUnlock(*prop);
  }
  int feature_level = progress.CurFeatureUnlockLv();
  if (const std::optional<int> feature =
          EscapeDataManager::TryFeatureUnlock(level, common_const::GameplayUnlocked, feature_level)) {
    progress.SetCurFeatureUnlockLv(feature_level);
    co_await platform::WaitSeconds(kUnlockDialogDelaySeconds);
    stage_->OpenFeatureUnlock(*feature);
  }
}

platform::Task EscapeGameEntrance::RestartGame_CommonLogic() {
  // The door is called up first, so the teardown and reload happen after it.
  surroundings_->OpenLoadingDoor();
  stage_->DestroyLevel();
  stage_->CloseHud();
  if (surroundings_->HasHomeShell()) {
    surroundings_->CloseHomeShell();
  }
  // The level config is read after this wait, so that it comes from the reloaded data.
  co_await surroundings_->WaitReloadConfig();
  const FinalLoadedLevelConfig config =
      LevelConfigLogicLoader::Instance().Load(DB::GameUser().GetCurrentLevel());
  EnsureGameComponentsLoaded();
  co_await stage_->OpenHud();
  // The result is kept instead of returning early, because the door has to be opened again after a
  // failed load too, then onto the home shell.
  const bool loaded = stage_->LoadLevel(config);
  if (!loaded) {
    LeaveUnloadedLevel();
  }
  co_await surroundings_->OpenTheDoor();
  if (loaded) {
    // Play starts once the door's task has finished, not while it is still opening.
    stage_->StartLevel();
  }
}

platform::Task EscapeGameEntrance::QuitGame_CommonLogic() {
  // There may be no level left to destroy, so this is checked first; the rest of the way home runs
  // regardless.
  if (stage_->HasLevelController()) {
    stage_->DestroyLevel();
  }
  if (!surroundings_->HasHomeShell()) {
    surroundings_->OpenHomeShell();
  }
  // The home shell gets one frame before the HUD closes, so the two overlap instead of leaving a
  // gap.
  co_await platform::NextFrame();
  stage_->CloseHud();
}

}  // namespace escape
