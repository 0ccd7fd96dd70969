#pragma once

#include <functional>

#include "framework/Singleton.h"
#include "levelscene/flow/ILevelFlowStage.h"
#include "levelscene/flow/ILevelFlowSurroundings.h"
#include "platform/task/Task.h"

namespace escape {

// Runs every level transition as a stepwise task on the timer host, which outlives the level's own objects.
// At most one transition runs at a time (the first start from the loading screen included) and requests made
// meanwhile are dropped.
class EscapeGameEntrance final : public Singleton<EscapeGameEntrance> {
 public:
  // Invoked at the end of a level start; may be empty.
  using StartedCallback = std::function<void()>;

  // The start-up hands over the level stage and its surroundings; both must outlive the transitions.
  // Until then every transition is refused with a log line.
  void Wire(ILevelFlowStage& stage, ILevelFlowSurroundings& surroundings);
  void Unwire();

  // `failed` runs instead of `started` when the level cannot be loaded (the player is then home).
  void StartGame_FromLv1Launch(StartedCallback started, StartedCallback failed = {});
  void StartGame_FromMain(StartedCallback started);
  void StartNextGame_FromVictory(StartedCallback started);
  void RestartGame_FromPause();
  void RestartGame_FromFail();
  void QuitGame_FromPause();
  void QuitGame_FromVictory();
  void QuitGame_FromFail();

  bool IsWired() const { return stage_ != nullptr && surroundings_ != nullptr; }
  bool IsLoadingTaskRunning() const { return is_loading_task_running_; }

 private:
  friend class Singleton<EscapeGameEntrance>;
  EscapeGameEntrance() = default;

  bool RefuseUnwired(const char* transition) const;
  void FlaggedTask(platform::Task task);
  platform::Task RunFlagged(platform::Task task);
  platform::Task StartGame_Quick(StartedCallback started, StartedCallback failed = {});
  platform::Task NextGame_FromVictory(StartedCallback started);
  // A level that did not load leaves nothing on screen but home.
  void LeaveUnloadedLevel();
  platform::Task RestartGame_CommonLogic();
  platform::Task QuitGame_CommonLogic();
  platform::Task ShowUnlockDialogs(int level);
  void EnsureGameComponentsLoaded();

  ILevelFlowStage* stage_ = nullptr;
  ILevelFlowSurroundings* surroundings_ = nullptr;
  bool is_loading_task_running_ = false;
};

}  // namespace escape
