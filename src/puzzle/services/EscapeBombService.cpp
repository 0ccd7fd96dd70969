/*
 * Counts steps on the holes as taps arrive, shows the bomb holes' progress through one-shot
 * processes, and fails the level when a bomb goes off. A tap queues bomb hole ids, and a later
 * PostBombUpdate hands the queue to one process. TryFailGame_BombFire marks the level as about to
 * fail and starts a task that waits for the map's processes before offering a revive. The ids it
 * records tell PostBombUpdateOnRevive which holes have fired.
 */
#include "puzzle/services/EscapeBombService.h"

#include <algorithm>
#include <utility>

#include "platform/task/TaskAwaitables.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeManOnMapService.h"

namespace escape {

namespace {

constexpr double kFailWaitPollSeconds = 0.3;

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// next_process_key_ is not reset, so a late end call from a process of an earlier level cannot
// erase a new one's entry.
void EscapeBombService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  bomb_holes_.clear();
  processes_.clear();
  fired_hole_ids_.clear();
  parent.Data().Listener().HoleListeners.Add(this);
}

void EscapeBombService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().HoleListeners.Remove(this);
  processes_.clear();
  bomb_holes_.clear();
  wait_task_.Stop();
}

void EscapeBombService::OnHoleClicked(int, std::optional<PropType> prop_type) {
  AddBombHolesUpdate(prop_type);
}

// The queue can gather several taps before it is posted, so an id is added only when absent. A tap
// with a prop still queues the views but adds no step.
void EscapeBombService::AddBombHolesUpdate(std::optional<PropType> prop_type) {
  for (IEscapeTileContentData* content :
       Parent().Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    auto& hole = static_cast<EscapeTileContent_NormalHole&>(*content);
    if (hole.IsBombLimit() && !Contains(bomb_holes_, hole.GetContentId())) {
      bomb_holes_.push_back(hole.GetContentId());
    }
    if (!prop_type.has_value()) {
      hole.AddValidStep(1);
    }
  }
}

void EscapeBombService::PostBombUpdate() {
  if (!IsInitialised() || bomb_holes_.empty()) {
    return;
  }
  // The queue is emptied before the process starts, so ids added while it runs wait for the next
  // update.
  const std::vector<int> hole_ids = std::move(bomb_holes_);
  bomb_holes_.clear();
  StartBombHoleProcess(hole_ids, false);
}

void EscapeBombService::PostBombUpdateOnRevive() {
  std::vector<int> hole_ids;
  for (IEscapeTileContentData* content :
       Parent().Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    auto& hole = static_cast<EscapeTileContent_NormalHole&>(*content);
    if (!hole.IsBombLimit()) {
      continue;
    }
    hole_ids.push_back(hole.GetContentId());
    // fired_hole_ids_ keeps its ids until the next Init, so a hole from an earlier failure is
    // still listed at a later revive. The finish test keeps it from getting another step then.
    if (Contains(fired_hole_ids_, hole.GetContentId()) && !hole.IsBombFinish()) {
      hole.AddValidStep(1);
    }
  }
  if (!hole_ids.empty()) {
    StartBombHoleProcess(hole_ids, true);
  }
}

void EscapeBombService::StartBombHoleProcess(const std::vector<int>& hole_ids, bool revive_mode) {
  const int key = next_process_key_++;
  // Registered before it starts: it ends inside its own start.
  const std::shared_ptr<IEscapeOneShotProcess> process =
      Parent().Seam().Processes->CreateBombHole(hole_ids, revive_mode);
  processes_[key] = process;
  process->Start([this, key] { OnBombUpdateProcessEnd(key); });
}

void EscapeBombService::OnBombUpdateProcessEnd(int process_key) {
  // Erasing a key that Release has already cleared does nothing.
  processes_.erase(process_key);
}

bool EscapeBombService::CheckHasManWithColorOnMap(int color_id) const {
  const EscapeMapData& map = Parent().Data().MapData();
  for (const IEscapeTileContentData* content : map.GetContentsByType(MapElementType::Man)) {
    const auto& man = static_cast<const EscapeTileContent_Man&>(*content);
    const EscapeManState state = man.State();
    // Men in other states do not count, so a man who has left his place no longer keeps the bomb
    // dangerous.
    if (man.ColorId() == color_id && (state == EscapeManState::None || state == EscapeManState::Idle ||
                                      state == EscapeManState::BufLocked)) {
      return true;
    }
  }
  for (const IEscapeTileContentData* content : map.GetContentsByType(MapElementType::Entrance)) {
    // Each round in an entrance's queue is a list of colour ids, and one match in any round is
    // enough.
    for (const std::vector<int>& round : static_cast<const EscapeTileContent_Entrance&>(*content).Queue()) {
      if (Contains(round, color_id)) {
        return true;
      }
    }
  }
  return false;
}

bool EscapeBombService::TryFailGame_BombFire() {
  if (!IsInitialised()) {
    return false;
  }
  EscapeDataManager& data = Parent().Data();
  if (data.GameStateData().IsAlreadyFailOrSuccess()) {
    return false;
  }
  for (const IEscapeTileContentData* content : data.MapData().GetContentsByType(MapElementType::NormalHole)) {
    const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
    // A hole used up by its limit is gone from the board and can no longer go off, whether or not the men
    // of the tap that used it up have arrived yet.
    if (!hole.IsBombLimit() || IsUsedUp(hole) || hole.IsBombFinish() || hole.RemainBombLimitCount() > 0 ||
        !CheckHasManWithColorOnMap(hole.ColorId())) {
      continue;
    }
    fired_hole_ids_.push_back(hole.GetContentId());
    // The state must change before the wait starts. With no process running, the task reaches its
    // state test without pausing, and it offers the revive only in RunningButWillFail.
    data.GameStateData().ChangeState_WillFail();
    Parent().Seam().Controller->WaitFail(GameFailType::BombFire);
    wait_task_ = Parent().Seam().Tasks->StartTask(Fail_WaitMapContentProcessEnd(GameFailType::BombFire));
    Parent().Seam().Controller->PlayManDisappear();
    // Only the first matching hole is recorded as fired; others that are due stay unrecorded.
    return true;
  }
  return false;
}

bool EscapeBombService::IsUsedUp(const EscapeTileContent_NormalHole& hole) const {
  if (hole.State() == EscapeHoleState::Destroyed) {
    return true;
  }
  if (!hole.IsLimit()) {
    return false;
  }
  // Men on their way are counted as if they had arrived: with 3 places left, two running men of
  // the hole's colour and one of the layer's colour give 3 - 3 = 0, so the hole is used up.
  const EscapeManOnMapService& running = Parent().ManOnMap();
  int coming = running.RunningManCount(hole.GetContentId(), hole.ColorId());
  int layer_color = 0;
  int layer_need = 0;
  // When both colours are equal the men were counted above. Counting them again would turn 3
  // places and 2 men into 3 - 4, and the hole would wrongly pass as used up.
  if (hole.IsSecondLayerActive(layer_color, layer_need) && layer_color != hole.ColorId()) {
    coming += running.RunningManCount(hole.GetContentId(), layer_color);
  }
  return hole.RemainLimitCount() - coming <= 0;
}

platform::Task EscapeBombService::Fail_WaitMapContentProcessEnd(GameFailType fail_type) {
  // The check is repeated by polling, so the revive can come up to about 0.3 seconds after the
  // last process ends.
  while (Parent().IsMapContentProcessRunning()) {
    co_await platform::WaitSeconds(kFailWaitPollSeconds);
  }
  EscapeGameStateData& state = Parent().Data().GameStateData();
  // The state may have changed during the wait, so it is tested again before the revive is shown.
  if (state.State() == EscapeGameState::RunningButWillFail) {
    state.ChangeState_FailWaitRevive(fail_type);
    Parent().Seam().Controller->ShowRevive(fail_type);
  }
}

}  // namespace escape
