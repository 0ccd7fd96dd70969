/*
 * Finds the causes of a lost level and carries a failure through to the revive screen. Causes that
 * are certain go straight to StartFail, while a blocked or emptied board goes through a delayed
 * task that checks again before it fails the level. StartFail changes the game state first and
 * then starts a second task, which polls until the board's processes have ended. Both tasks read
 * the state again after waiting, since it may have changed meanwhile.
 */
#include "puzzle/services/EscapeFailService.h"

#include "platform/task/TaskAwaitables.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeHoleService.h"

namespace escape {

namespace {

constexpr int kCheckQueryLimit = 4;
constexpr double kRecheckDelaySeconds = 1.2;
constexpr double kAnimationPollSeconds = 0.3;

}  // namespace

void EscapeFailService::Release() {
  recheck_fail_task_.Stop();
  wait_task_.Stop();
}

bool EscapeFailService::TryFailGame_AfterManCollectFail() {
  if (!IsInitialised() || Parent().Data().GameStateData().IsAlreadyFailOrSuccess()) {
    return false;
  }
  StartFail(GameFailType::CollectDead);
  return true;
}

bool EscapeFailService::TryFailGame_AfterClickProcessed() {
  if (!IsInitialised() || Parent().Data().GameStateData().IsAlreadyFailOrSuccess()) {
    return false;
  }
  // The certain causes are tried first, and each returns at once, so the delayed recheck starts
  // only when neither has failed the level.
  if (Parent().Bomb().TryFailGame_BombFire()) {
    return true;
  }
  if (TryFailGame_ManBomb(Parent().Bufs().ManBomb().GetNeedRemoveCoords())) {
    return true;
  }
  TryRecheckMapBlocked();
  return false;
}

void EscapeFailService::TryRecheckMapBlocked() {
  if (!IsInitialised() || Parent().IsReleased() || Parent().Data().GameStateData().IsAlreadyFailOrSuccess() ||
      !CheckIsLevelBlocked()) {
    return;
  }
  // Stopping the old task restarts the delay, so after a new productive tap the board again gets
  // the full 1.2 seconds.
  recheck_fail_task_.Stop();
  recheck_fail_task_ = Parent().Seam().Tasks->StartTask(RecheckFailAfterClickProcess());
}

void EscapeFailService::EnsureRecheckMapBlocked() {
  if (!recheck_fail_task_.IsRunning()) {
    TryRecheckMapBlocked();
  }
}

bool EscapeFailService::TryFailGame_ManBomb(const std::vector<TileCoord>& coords) {
  if (!IsInitialised() || coords.empty() || Parent().Data().GameStateData().IsAlreadyFailOrSuccess() ||
      coords == judged_man_bomb_coords_) {
    return false;
  }
  // Stored before the search, so a list of tiles on which no man is found is not judged again
  // either.
  judged_man_bomb_coords_ = coords;
  const EscapeMapData& map = Parent().Data().MapData();
  for (const TileCoord& coord : coords) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(coord);
    const IEscapeTileContentData* content = tile != nullptr ? tile->ContentData() : nullptr;
    // The type test must come before the cast, which is valid only for a man. Empty tiles and men
    // from an entrance are passed over.
    if (content == nullptr || content->GetContentType() != MapElementType::Man ||
        static_cast<const EscapeTileContent_Man&>(*content).IsFromEntrance()) {
      continue;
    }
    // One matching man is enough, and the process is given all the tiles, not just his.
    Parent().Bufs().ManBomb().StartManBombProcess(coords, {});
    StartFail(GameFailType::ManBomb);
    return true;
  }
  return false;
}

bool EscapeFailService::CheckHasIdleManOnMap() const {
  for (const IEscapeTileContentData* content : Parent().Data().GetAllContentByType(MapElementType::Man)) {
    const EscapeManState state = static_cast<const EscapeTileContent_Man&>(*content).State();
    if (state == EscapeManState::Idle || state == EscapeManState::BufLocked) {
      return true;
    }
  }
  return false;
}

bool EscapeFailService::CheckIsMapEmptiedBeforeVictory() const {
  // Men in any state other than idle or frozen are not counted, so this can be true while the last
  // men are still on their way to the boxes. That is why the recheck asks again once the
  // animations have ended.
  return !CheckHasIdleManOnMap() && Parent().Data().GoalData().ExistsItemsCount() > 0;
}

bool EscapeFailService::CheckAllHoleIsDead() {
  return !AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption::None);
}

bool EscapeFailService::CheckIsCollectEnableByIgnoreUpDownBarrier() {
  return AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption::IgnoreBarrier);
}

bool EscapeFailService::AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption option) {
  return Parent().Hole().AnyHoleCanTake(kCheckQueryLimit, option);
}

void EscapeFailService::StartFail(GameFailType fail_type) {
  // The state has to change before the wait starts, because the wait shows the revive screen only
  // if it still finds RunningButWillFail.
  Parent().Data().GameStateData().ChangeState_WillFail();
  Parent().Seam().Controller->WaitFail(fail_type);
  wait_task_.Stop();
  wait_task_ = Parent().Seam().Tasks->StartTask(Fail_WaitMapContentProcessEnd(fail_type));
}

platform::Task EscapeFailService::RecheckFailAfterClickProcess() {
  co_await platform::WaitSeconds(kRecheckDelaySeconds);
  // If a move has opened up during the delay, the task ends here without waiting for any
  // animation.
  if (Parent().Data().GameStateData().State() != EscapeGameState::Running || !CheckIsLevelBlocked()) {
    co_return;
  }
  while (Parent().IsMapContentProcessRunning()) {
    co_await platform::WaitSeconds(kAnimationPollSeconds);
  }
  co_await platform::NextFrame();
  // A failure may have begun, or the level been won, while the animations ran.
  if (Parent().Data().GameStateData().State() != EscapeGameState::Running || !CheckIsLevelBlocked()) {
    co_return;
  }
  // The query is repeated with the barriers ignored: if some hole could then take men, the
  // barriers are the cause, otherwise the board is blocked without them.
  StartFail(CheckIsCollectEnableByIgnoreUpDownBarrier() ? GameFailType::AllHoleBlockedByBarrier
                                                        : GameFailType::AllHoleBlocked);
}

platform::Task EscapeFailService::Fail_WaitMapContentProcessEnd(GameFailType fail_type) {
  // A dead-pool failure starts while the tap is still handing out its men, before any of its animations
  // exist; the first look comes a frame later, once they all run.
  co_await platform::NextFrame();
  while (Parent().IsMapContentProcessRunning()) {
    co_await platform::WaitSeconds(kAnimationPollSeconds);
  }
  EscapeGameStateData& state = Parent().Data().GameStateData();
  // If the state has moved on during the wait, the failure is dropped without a screen.
  if (state.State() == EscapeGameState::RunningButWillFail) {
    state.ChangeState_FailWaitRevive(fail_type);
    Parent().Seam().Controller->ShowRevive(fail_type);
  }
}

}  // namespace escape
