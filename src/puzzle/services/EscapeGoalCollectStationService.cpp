/*
 * Moves men waiting in sub-stations into the boxes at the front of the lanes. A claim books the
 * men in the model, registers a flight under an id of its own and only then starts its process.
 * The end of the flight takes it out of the table, writes the end to the model and then either
 * claims again or hands over to the turn-out check. A process may end inside its own start, so
 * these steps can nest, and the loops test for release after each start.
 */
#include "puzzle/services/EscapeGoalCollectStationService.h"

#include <algorithm>

#include "puzzle/services/EscapeGoalTurnToNextService.h"

namespace escape {

void EscapeGoalCollectStationService::Release() {
  // The table is emptied before the kills, so an end raised by a kill finds no flight and returns
  // without touching the model.
  const auto running = std::move(processes_);
  processes_.clear();
  for (const auto& [id, flight] : running) {
    flight.Process->Kill();
  }
}

bool EscapeGoalCollectStationService::IsCurrentGoalCanClaimStation(int lane_id) const {
  EscapeDataManager& data = Parent().Data();
  const EscapeGoalGroupData& lane = data.GoalData().Item(lane_id);
  EscapeGoalItemData* front = nullptr;
  // The order of the tests matters: front is set by IsFirstItemCollectEnable and may be read only
  // after that has returned true.
  if (lane.Count() == 0 || data.StationData().GetIdleNonEmptySubStations().empty() ||
      !lane.IsFirstItemCollectEnable(front)) {
    return false;
  }
  int sub_station_index = -1;
  int count = 0;
  return data.StationData().TryGetFirstCollectOutValidIndex(front->ColorId(), sub_station_index, count);
}

bool EscapeGoalCollectStationService::IsCurrentGoalCanClaimStation(std::vector<int>& lanes) const {
  lanes.clear();
  const int lane_count = Parent().Data().GoalData().GroupCount();
  for (int lane_id = 0; lane_id < lane_count; ++lane_id) {
    if (IsCurrentGoalCanClaimStation(lane_id)) {
      lanes.push_back(lane_id);
    }
  }
  // The state affects only the result. The list is filled in any state, and
  // StartCollectStationToGoal relies on that when it ignores the result.
  const EscapeGameState state = Parent().Data().GameStateData().State();
  return (state == EscapeGameState::Running || state == EscapeGameState::Reviving) && !lanes.empty();
}

bool EscapeGoalCollectStationService::IsCurrentGoalCanClaimStation() const {
  std::vector<int> lanes;
  return IsCurrentGoalCanClaimStation(lanes);
}

void EscapeGoalCollectStationService::StartCollectStationToGoal(int action_id) {
  std::vector<int> lanes;
  IsCurrentGoalCanClaimStation(lanes);
  for (const int lane_id : lanes) {
    if (Parent().IsReleased()) {
      return;
    }
    // The lane list was taken before the loop, and a claim for an earlier lane may have changed
    // the model since, so this overload tests the lane again.
    StartCollectStationToGoal(action_id, lane_id);
  }
}

void EscapeGoalCollectStationService::StartCollectStationToGoal(int action_id, int lane_id) {
  EscapeDataManager& data = Parent().Data();
  const EscapeGoalGroupData& lane = data.GoalData().Item(lane_id);
  EscapeGoalItemData* front = nullptr;
  if (lane.Count() == 0 || data.StationData().GetIdleNonEmptySubStations().empty() ||
      !lane.IsFirstItemCollectEnable(front) || front->State() != EscapeGoalItemState::Idle ||
      front->IsFull()) {
    return;
  }
  // Held: a flight that ends inside its start may turn the box out before the loop looks at it again.
  const std::shared_ptr<EscapeGoalItemData> box = lane.Items().front();
  int sub_station_index = -1;
  int seated = 0;
  while (box->State() != EscapeGoalItemState::Destroyed && !box->IsFull() &&
         data.StationData().TryGetFirstCollectOutValidIndex(box->ColorId(), sub_station_index, seated)) {
    // A box that needs 3 more men and a sub-station offering 2 make a flight of 2; if the next
    // sub-station offers 4, the second pass takes min(1, 4) = 1.
    const int count = std::min(box->RemainNeedCount(), seated);
    const std::vector<int> men = data.AddCollectStationToGoal(action_id, sub_station_index, box->Id(), count);
    data.SetStationCollectOutToGoalStart(action_id, sub_station_index, box->Id());
    data.SetManCollectFromStationToGoalStart(action_id, sub_station_index, box->Id(), men);
    const int flight_id = next_flight_id_++;
    const auto process = Parent().Seam().Processes->CreateManCollectStationToGoal(
        action_id, sub_station_index, box->Id(), men);
    processes_.emplace(flight_id, Flight{process, action_id, sub_station_index, box->Id(), men});
    process->Start([this, flight_id] { OnStationToGoalProcessEnd(flight_id); });
    if (Parent().IsReleased()) {
      return;
    }
  }
}

void EscapeGoalCollectStationService::OnStationToGoalProcessEnd(int flight_id) {
  const auto found = processes_.find(flight_id);
  if (found == processes_.end()) {
    return;
  }
  // The flight is taken out before the follow-up, so that it no longer counts as running when the
  // next claim or turn-out check is made.
  const Flight flight = std::move(found->second);
  processes_.erase(found);
  EscapeDataManager& data = Parent().Data();
  data.SetStationCollectOutToGoalEnd(flight.ActionId, flight.StationId, flight.GoalId);
  data.SetManCollectFromStationToGoalEnd(flight.ActionId, flight.StationId, flight.GoalId, flight.ManIds);
  // This looks at every lane, not just the one this flight served. Outside Running and Reviving it
  // is false, and the turn-out check runs instead.
  if (IsCurrentGoalCanClaimStation()) {
    StartCollectStationToGoal(flight.ActionId);
  } else {
    Parent().GoalTurnToNext().PostRemoveFullAndTurnToNext(flight.ActionId, false);
  }
}

}  // namespace escape
