/*
 * Seats men coming from a hole and then lets the goal boxes claim waiting men. A caller asks for a
 * seat, announces the whole action, then reports each man as he reaches the hole; the first
 * arrival for a sub-station creates its carrier and the last one submits the carrier's end. That
 * end marks the men as seated in the model, drops the bookkeeping and tries the next claim.
 * Carriers are keyed by action and sub-station together, while the counters are kept per action.
 */
#include "puzzle/services/EscapeStationCollectMapContentService.h"

#include <iterator>
#include <string>

#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"

namespace escape {

void EscapeStationCollectMapContentService::Release() {
  action_start_info_dict_.clear();
  // The table is emptied before any Kill, so an end reported from inside one finds no carrier and
  // returns without touching the model.
  const auto running = std::move(collect_to_station_processes_);
  collect_to_station_processes_.clear();
  for (const auto& [key, carrier] : running) {
    carrier.Process->Kill();
  }
}

EscapeStationCollectMapContentService::SingleManCollectInfo
EscapeStationCollectMapContentService::QuerySeatsCollectInfo(int, int, int man_id) const {
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(man_id);
  int color = 0;
  // IsCollectableToStation also fills in the colour that the seat search uses. An unknown id, a
  // man it refuses and a search without a seat all give station index -1.
  if (content == nullptr || !content->IsCollectableToStation(color)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  int sub_station_index = -1;
  int seat_index = -1;
  if (!Parent().Data().StationData().TryGetFirstCollectInValidIndex(color, sub_station_index, seat_index)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  return {man_id, sub_station_index, seat_index};
}

void EscapeStationCollectMapContentService::StartListeningEscapeAction(
    int action_id, const std::vector<SingleManCollectInfo>& seats) {
  // All men are counted before the first arrival; counting them as they arrive would bring the
  // counter to zero at once and end the carrier early.
  StartInfo& info = action_start_info_dict_[action_id];
  for (const SingleManCollectInfo& seat : seats) {
    Parent().Data().SetManCollectByStationStart(seat.ManId, seat.StationIndex, action_id);
    info.StationIndexCollectCounter.AddForKey(seat.StationIndex, 1);
  }
}

void EscapeStationCollectMapContentService::NotifyListeningEscapeActionProgress(
    int action_id, const SingleManCollectInfo& seat) {
  const auto info = action_start_info_dict_.find(action_id);
  if (info == action_start_info_dict_.end()) {
    throw PuzzleError("seated man " + std::to_string(seat.ManId) + " arrived for unknown action " +
                      std::to_string(action_id));
  }
  // With three men bound for one sub-station the arrivals yield 2, 1 and 0, and the 0 submits the
  // end.
  const int still_to_come = info->second.StationIndexCollectCounter.AddForKey(seat.StationIndex, -1);
  const ProcessKey key{action_id, seat.StationIndex};
  auto found = collect_to_station_processes_.find(key);
  if (found == collect_to_station_processes_.end()) {
    Carrier carrier{Parent().Seam().Processes->CreateManCollectToStation(seat.StationIndex, seat.ManId,
                                                                         still_to_come, action_id),
                    {}};
    found = collect_to_station_processes_.emplace(key, std::move(carrier)).first;
  }
  found->second.ManIds.push_back(seat.ManId);
  // Held here: the carrier may end, and leave the table, inside its own calls.
  const std::shared_ptr<IEscapeCarrierProcess> process = found->second.Process;
  process->AddTask({seat.ManId, still_to_come, seat.SeatIndex}, [] {});
  if (still_to_come == 0) {
    process->SubmitEnd([this, key] { OnCollectToStationProcessEnd(key); });
  }
}

void EscapeStationCollectMapContentService::OnCollectToStationProcessEnd(const ProcessKey& key) {
  const auto found = collect_to_station_processes_.find(key);
  if (found == collect_to_station_processes_.end()) {
    return;
  }
  // Taking the carrier out of the table first stops a second end from seating the men again, and
  // the local keeps the process alive until this call returns.
  const Carrier carrier = std::move(found->second);
  collect_to_station_processes_.erase(found);
  const auto [action_id, station_index] = key;
  for (const int man_id : carrier.ManIds) {
    Parent().Data().SetManCollectByStationEnd(man_id, station_index, action_id);
  }
  const auto info = action_start_info_dict_.find(action_id);
  if (info != action_start_info_dict_.end()) {
    info->second.CompletedStaionIds.insert(station_index);
    const auto keys = info->second.StationIndexCollectCounter.Keys();
    if (info->second.CompletedStaionIds.size() == static_cast<std::size_t>(std::ranges::distance(keys))) {
      action_start_info_dict_.erase(info);
    }
  }
  TryNextAction(action_id);
}

void EscapeStationCollectMapContentService::TryNextAction(int action_id) {
  if (Parent().Data().GameStateData().State() == EscapeGameState::RunningButWillFail) {
    return;
  }
  EscapeGoalCollectStationService& claims = Parent().GoalCollectStation();
  if (claims.IsCurrentGoalCanClaimStation()) {
    claims.StartCollectStationToGoal(action_id);
  }
}

}  // namespace escape
