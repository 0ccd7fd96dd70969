#pragma once

#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/search/EscapeManSearchAlg.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Decides when the level is lost. A failure first marks the level as failing and locks board input, then
// waits on the level's tasks until no board animation runs before it asks for the fail screen. A level fails
// once per run; the first cause found wins. Every TryFailGame_ answers true when that call failed the level.
class EscapeFailService final : public EscapeSubServiceBase {
 public:
  // Also stops the waits still running, so that none reads the model after the level is gone.
  void Release() override;

  // A man had to go to the dead pool.
  bool TryFailGame_AfterManCollectFail();
  // After a productive plain tap or a completed UFO use: a spent bomb hole, a man bomb that went off, and a
  // delayed recheck when no hole can take anyone.
  bool TryFailGame_AfterClickProcessed();
  void TryFailGame_AfterUfoProcessed() { TryFailGame_AfterClickProcessed(); }
  // A man of the board's own stands on one of the tiles.
  bool TryFailGame_ManBomb(const std::vector<TileCoord>& coords);
  // Restarts the delayed recheck when the level is blocked now; what a revive and a Rainbow use end with, so
  // that no level sits in play without a move.
  void TryRecheckMapBlocked();
  // Starts the delayed recheck when the level is blocked now and none runs yet: repeated taps on a blocked
  // board do not put its failure off.
  void EnsureRecheckMapBlocked();

  // A man stands on the board idle or frozen.
  bool CheckHasIdleManOnMap() const;
  // True when no hole can take anyone now: locked, frozen and used-up holes take nobody.
  bool CheckAllHoleIsDead();
  // True when some hole could take men if the up-down barriers were ignored.
  bool CheckIsCollectEnableByIgnoreUpDownBarrier();
  bool CheckIsMapBlocked() { return CheckHasIdleManOnMap() && CheckAllHoleIsDead(); }
  // Boxes still wait while no man is left on the board to take. Once no animation runs, nothing can fill them
  // any more: station men wait for a box whose ice only men walking into holes melt.
  bool CheckIsMapEmptiedBeforeVictory() const;
  // What the recheck fails: a blocked board, or one emptied before victory.
  bool CheckIsLevelBlocked() { return CheckIsMapBlocked() || CheckIsMapEmptiedBeforeVictory(); }

 private:
  bool AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption option);
  void StartFail(GameFailType fail_type);
  platform::Task RecheckFailAfterClickProcess();
  platform::Task Fail_WaitMapContentProcessEnd(GameFailType fail_type);

  platform::TaskHandle recheck_fail_task_;
  // The man-bomb tiles already judged: the buff keeps reporting them until its next countdown, and men
  // standing there again after a revive must not fail the level a second time.
  std::vector<TileCoord> judged_man_bomb_coords_;
  platform::TaskHandle wait_task_;
};

}  // namespace escape
