/*
 * Lifts men off the board into goal boxes, first in the data and then by flights. Both entry
 * points check the room for the whole group before they change anything, book each man into a box,
 * and start one flight per box. Uses and flights sit in two tables joined by the use key, and the
 * last landing of a use completes it. Completion turns out full boxes, then runs the failure check
 * for a tap or the callback for a revive.
 */
#include "puzzle/services/EscapePropService_UFO.h"

#include <algorithm>
#include <utility>

#include "puzzle/model/PuzzleError.h"
#include "puzzle/search/EscapeManGroupSearchAlg.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeGoalCollectMapContentService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeMapEntranceService.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/HiddenManService.h"

namespace escape {

namespace {

const char* const kUfoLockReason = "ufo";

}  // namespace

void EscapePropService_UFO::Release() {
  // Killing drops the ends, so nothing calls back into the tables being emptied.
  std::map<int, Flight> flights = std::move(processes_);
  processes_.clear();
  uses_.clear();
  for (auto& [key, flight] : flights) {
    flight.Process->Kill();
  }
}

ManGroup EscapePropService_UFO::Query(int content_id) const {
  const EscapeMapData& map = Parent().Data().MapData();
  const IEscapeTileContentData* content = map.FindContent(content_id);
  if (content == nullptr || !content->IsAttachedToMap() || content->Covers().empty()) {
    return {};
  }
  return EscapeManGroupSearchAlg::FindManGroup(map, content->Covers().front(), true);
}

void EscapePropService_UFO::Perform(int action_id, const ManGroup& group) {
  EscapeDataManager& data = Parent().Data();
  std::vector<int> man_ids;
  for (const TileCoord& coord : group.ManList) {
    IEscapeTileContentData* man = nullptr;
    if (data.HasMapContent(coord, man)) {
      man_ids.push_back(man->GetContentId());
    }
  }
  // Checked before the lock is taken, so a throw here leaves input enabled and the board as it
  // was.
  RequireBoxesFor(man_ids);
  Parent().Seam().Controller->SetInteractEnable(false, kUfoLockReason);
  for (const int man_id : man_ids) {
    Parent().HiddenMan().TryShowHiddenImmediately(man_id);
    Parent().UpDownBarrier().OnManRemoved(man_id);
  }
  const std::vector<BoxLoad> loads = CollectToGoals(action_id, man_ids);
  // Works on the data, which the lift has already changed: a multi-man group emptied by it can
  // come back without waiting for the landings.
  Parent().MultiMan().OnMansGenerate();
  Parent().MapEntrance().PostUpdateEntrance();
  data.SetUsedProp(PropType::UFO);
  Parent().Seam().Audio->PlaySound("GloveItem");
  StartFlights(loads, Use{action_id, false, {}});
}

void EscapePropService_UFO::PerformForRevive(int action_id, const std::vector<int>& man_ids,
                                             std::function<void()> on_complete) {
  RequireBoxesFor(man_ids);
  for (const int man_id : man_ids) {
    Parent().HiddenMan().TryShowHiddenImmediately(man_id);
    Parent().UpDownBarrier().OnManRemoved(man_id);
  }
  StartFlights(CollectToGoals(action_id, man_ids), Use{action_id, true, std::move(on_complete)});
}

// Compares head counts per colour with the summed need of that colour's boxes over all lanes.
// Three men of a colour whose boxes need 2 and 1 more pass; with needs of 2 and 0 the count of 3
// exceeds 2 and the check throws.
void EscapePropService_UFO::RequireBoxesFor(const std::vector<int>& man_ids) const {
  // A man's box is the nearest one of his colour with room, so every man finds one exactly when his colour's
  // men fit into the room its boxes have left.
  std::map<int, int> men_by_color;
  for (const int man_id : man_ids) {
    const IEscapeTileContentData* man = Parent().Data().MapData().FindContent(man_id);
    int color = 0;
    if (man == nullptr || !man->IsCollectableToGoal(color)) {
      throw PuzzleError("logic err");
    }
    ++men_by_color[color];
  }
  const EscapeGoalData& goal = Parent().Data().GoalData();
  for (const auto& [color, count] : men_by_color) {
    int room = 0;
    for (int lane = 0; lane < goal.GroupCount(); ++lane) {
      for (const auto& box : goal.Item(lane).Items()) {
        // A negative need counts as 0, so it cannot eat into another box's room: needs of -1 and 2
        // give 2, not 1.
        room += box->ColorId() == color ? std::max(box->RemainNeedCount(), 0) : 0;
      }
    }
    if (room < count) {
      throw PuzzleError("logic err");
    }
  }
}

// Each man is booked before the next one asks for a box, so the order of the ids decides who gets
// which box. Men 1, 2 and 3 sent to boxes 7, 9 and 7 yield two loads: box 7 with men 1 and 3, box
// 9 with man 2. The query information is prepared once for the whole run and cleared after it.
std::vector<EscapePropService_UFO::BoxLoad> EscapePropService_UFO::CollectToGoals(
    int action_id, const std::vector<int>& man_ids) {
  EscapeDataManager& data = Parent().Data();
  EscapeGoalCollectMapContentService& goals = Parent().GoalCollectMapContent();
  std::vector<BoxLoad> loads;
  goals.PrepareQueryCollectMapContentInfo();
  for (const int man_id : man_ids) {
    const auto choice = goals.QueryGoalCollectMapContentInfo(action_id, man_id, false);
    if (!choice.IsSuccess()) {
      throw PuzzleError("logic err");
    }
    auto load = std::find_if(loads.begin(), loads.end(),
                             [&choice](const BoxLoad& box) { return box.GoalId == choice.GoalId; });
    if (load == loads.end()) {
      loads.push_back(BoxLoad{choice.GoalId, {}});
      load = std::prev(loads.end());
    }
    load->ManIds.push_back(man_id);
    // Counted into his box, and the box held as one still collecting, before his hole entry ends: that end
    // may melt the box's ice and let the station claim what the box still needs, and a station flight landing
    // at once must neither take his place nor turn the box out before his own flight starts.
    data.AddCollectMapToGoal(action_id, man_id, choice.GoalId);
    data.GoalData().GoalItem(choice.GoalId)->AddCollectingContent(man_id);
    // The hole entry starts and ends at once, since nobody walks to a hole here. The move to the
    // box is only opened; OnUfoProcessEnd closes it when the flight lands.
    data.SetManCollectByHoleStart(man_id, 0, action_id);
    data.SetManCollectByHoleEnd(man_id, 0, action_id);
    data.SetManCollectFromMapToGoalStart(man_id, choice.GoalId, action_id);
    CountManOnHole(action_id, man_id);
  }
  goals.ClearQueryCollectMapContentInfo();
  return loads;
}

// A lifted man still counts towards a hole of his colour. Second-layer holes are asked first and
// limit holes only if none of those took him, so one man lowers at most one count. The id must
// belong to a man the map data still finds.
void EscapePropService_UFO::CountManOnHole(int action_id, int man_id) {
  EscapeDataManager& data = Parent().Data();
  const int color = static_cast<const EscapeTileContent_Man&>(*data.MapData().FindContent(man_id)).ColorId();
  int hole_id = 0;
  if (data.DecreaseSecondLayerHoleByColor(action_id, color, man_id, hole_id)) {
    Parent().Hole().TryUpdateSecondLayerHole(hole_id, action_id);
  } else if (data.DecreaseLimitHoleByColor(action_id, color, man_id, hole_id)) {
    Parent().Hole().TryUpdateLimitHole(hole_id, action_id);
  }
}

void EscapePropService_UFO::StartFlights(const std::vector<BoxLoad>& loads, Use use) {
  // A use with nobody to carry still completes, so a tap gets its input lock lifted and a revive
  // goes on to its next step.
  if (loads.empty()) {
    CompleteUse(use);
    return;
  }
  const int use_key = next_use_key_++;
  uses_[use_key] = std::move(use);
  // Every flight is made and kept before the first starts: one may land inside its own start.
  std::vector<int> keys;
  for (const BoxLoad& load : loads) {
    const int key = next_process_key_++;
    processes_[key] =
        Flight{Parent().Seam().Processes->CreateUfoCollect(load.ManIds, load.GoalId, uses_[use_key].ActionId),
               load, use_key};
    keys.push_back(key);
  }
  for (const int key : keys) {
    const auto found = processes_.find(key);
    // A key is erased by its own flight's end or by Release. This flight has not started, so a
    // missing key means an earlier one led to a release, and the rest must not start.
    if (found == processes_.end()) {
      return;
    }
    // The local pointer keeps the process alive when its end comes inside Start and erases the
    // table entry.
    const std::shared_ptr<IEscapeOneShotProcess> process = found->second.Process;
    process->Start([this, key] { OnUfoProcessEnd(key); });
  }
}

void EscapePropService_UFO::OnUfoProcessEnd(int process_key) {
  const auto found = processes_.find(process_key);
  if (found == processes_.end()) {
    return;
  }
  const Flight flight = std::move(found->second);
  processes_.erase(found);
  EscapeDataManager& data = Parent().Data();
  for (const int man_id : flight.Load.ManIds) {
    data.SetManCollectFromMapToGoalEnd(man_id, flight.Load.GoalId, uses_[flight.UseKey].ActionId);
    if (IEscapeMapView* map_view = Parent().Seam().MapView) {
      map_view->ReleaseContent(man_id);
    }
  }
  // With flights to boxes 7 and 9, the first landing finds the other flight under the same use key
  // and returns; the second finds none and completes the use.
  const bool use_has_flights =
      std::any_of(processes_.begin(), processes_.end(),
                  [&flight](const auto& entry) { return entry.second.UseKey == flight.UseKey; });
  if (use_has_flights) {
    return;
  }
  // Taken out of the table before completion, because a revive's callback can start another lift,
  // which adds to the same table, and a release empties it.
  const Use use = std::move(uses_[flight.UseKey]);
  uses_.erase(flight.UseKey);
  CompleteUse(use);
}

void EscapePropService_UFO::CompleteUse(const Use& use) {
  // Only a tap took the lock; PerformForRevive leaves input alone.
  if (!use.IsRevive) {
    Parent().Seam().Controller->SetInteractEnable(true, kUfoLockReason);
  }
  Parent().GoalTurnToNext().PostRemoveFullAndTurnToNext(use.ActionId, false);
  // The turn-out may have won the level, which releases the rules.
  if (Parent().IsReleased()) {
    return;
  }
  if (use.IsRevive) {
    if (use.OnComplete) {
      use.OnComplete();
    }
  } else {
    Parent().Fail().TryFailGame_AfterUfoProcessed();
  }
}

}  // namespace escape
