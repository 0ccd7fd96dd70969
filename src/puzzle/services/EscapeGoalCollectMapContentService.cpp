/*
 * Chooses a goal box for each man and brings the men there, with one carrier for each pair of
 * action and box. A dispatch first queries the choices, then registers them with
 * StartListeningEscapeAction, and after that reports each man who reaches the hole. The counts
 * kept per action tell when a box's carrier has its last man and when the whole action has
 * arrived. Men are counted into the model only when their carrier ends, and the turn-out check
 * follows.
 */
#include "puzzle/services/EscapeGoalCollectMapContentService.h"

#include <string>

#include "platform/core/Log.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"

namespace escape {

using platform::Log;

void EscapeGoalCollectMapContentService::Release() {
  temp_already_picked_group_id_.clear();
  map_to_goal_action_start_info_dict_.clear();
  // The carriers are moved out before they are killed, so an end that runs from inside Kill finds
  // no entry and counts nobody in.
  const auto running = std::move(collect_map_to_goal_processes_);
  collect_map_to_goal_processes_.clear();
  for (const auto& [key, carrier] : running) {
    carrier.Process->Kill();
  }
}

void EscapeGoalCollectMapContentService::PrepareQueryCollectMapContentInfo() {
  temp_already_picked_group_id_.clear();
}

void EscapeGoalCollectMapContentService::ClearQueryCollectMapContentInfo() {
  temp_already_picked_group_id_.clear();
}

EscapeGoalCollectMapContentService::SingleManCollectInfo
EscapeGoalCollectMapContentService::QueryGoalCollectMapContentInfo(int, int man_id,
                                                                   bool query_first_line_only) {
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(man_id);
  int color = 0;
  // The call also fills in color, which both box choices below depend on.
  if (content == nullptr || !content->IsCollectableToGoal(color)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  const EscapeGoalData& goal = Parent().Data().GoalData();
  // The forced choice neither reads nor changes the set of lanes already picked.
  if (!query_first_line_only) {
    const EscapeGoalItemData* box = goal.FindFirstValidColorItem(color);
    if (box == nullptr) {
      Log::Error("未找到Goal, colorId=", color);
      return SingleManCollectInfo::Fail(man_id);
    }
    return {man_id, box->Id()};
  }
  int lane_id = 0;
  int goal_id = 0;
  if (!goal.TryGetFirstValidGoalItem(color, temp_already_picked_group_id_, lane_id, goal_id)) {
    return SingleManCollectInfo::Fail(man_id);
  }
  // The set holds lane ids. If the first man gets the front box of lane 2, then 2 is stored, and
  // the next query in this dispatch may go on to the second box of that lane.
  temp_already_picked_group_id_.insert(lane_id);
  return {man_id, goal_id};
}

// Only successful choices belong here, since a failed one would be counted under box -1. Two men
// for box 5 and one for box 7 give the counts 5:2 and 7:1.
void EscapeGoalCollectMapContentService::StartListeningEscapeAction(
    int action_id, const std::vector<SingleManCollectInfo>& choices) {
  CounterDict<int>& counter = map_to_goal_action_start_info_dict_[action_id];
  for (const SingleManCollectInfo& choice : choices) {
    Parent().Data().SetManCollectFromMapToGoalStart(choice.ManId, choice.GoalId, action_id);
    counter.AddForKey(choice.GoalId, 1);
  }
}

void EscapeGoalCollectMapContentService::NotifyListeningEscapeActionProgress(
    int action_id, const SingleManCollectInfo& choice) {
  const auto info = map_to_goal_action_start_info_dict_.find(action_id);
  if (info == map_to_goal_action_start_info_dict_.end()) {
    throw PuzzleError("boxed man " + std::to_string(choice.ManId) + " arrived for unknown action " +
                      std::to_string(action_id));
  }
  // With counts 5:2 and 7:1, an arrival for box 5 leaves 1 there and 2 in total. The man for box 7
  // then leaves 0 there and 1 in total, so that carrier ends without being final. The last man for
  // box 5 brings both to 0, and his carrier is the final one.
  const int still_to_come = info->second.AddForKey(choice.GoalId, -1);
  const bool is_final = info->second.GetTotalCount() == 0;
  const ProcessKey key{action_id, choice.GoalId};
  auto found = collect_map_to_goal_processes_.find(key);
  if (found == collect_map_to_goal_processes_.end()) {
    Carrier carrier{Parent().Seam().Processes->CreateManCollectMapToGoal(choice.GoalId, choice.ManId,
                                                                         still_to_come, action_id),
                    {}};
    found = collect_map_to_goal_processes_.emplace(key, std::move(carrier)).first;
  }
  found->second.ManIds.push_back(choice.ManId);
  // Held here: the carrier may end, and leave the table, inside its own calls.
  const std::shared_ptr<IEscapeCarrierProcess> process = found->second.Process;
  // The task's own callback does nothing, because the men are counted in together from ManIds when
  // the carrier ends.
  process->AddTask({choice.ManId, still_to_come, -1}, [] {});
  if (still_to_come == 0) {
    process->SubmitEnd([this, key, is_final] { OnManCollectMapToGoalProcessEnd(key, is_final); });
  }
}

void EscapeGoalCollectMapContentService::OnManCollectMapToGoalProcessEnd(const ProcessKey& key,
                                                                         bool is_final) {
  const auto found = collect_map_to_goal_processes_.find(key);
  if (found == collect_map_to_goal_processes_.end()) {
    return;
  }
  // The carrier is taken out of the table before the model is told, so it no longer counts as
  // running during the calls below, and a repeated end returns above.
  const Carrier carrier = std::move(found->second);
  collect_map_to_goal_processes_.erase(found);
  const auto [action_id, goal_id] = key;
  for (const int man_id : carrier.ManIds) {
    Parent().Data().SetManCollectFromMapToGoalEnd(man_id, goal_id, action_id);
  }
  // The men must be counted in before this, so that a box they have just filled is seen as full.
  Parent().GoalTurnToNext().PostRemoveFullAndTurnToNext(action_id, false);
  // The turn-out check may end the level, and then no station men may be claimed.
  if (!is_final || Parent().IsReleased()) {
    return;
  }
  // From here on, another arrival reported for this action would throw.
  map_to_goal_action_start_info_dict_.erase(action_id);
  EscapeGoalCollectStationService& claims = Parent().GoalCollectStation();
  if (claims.IsCurrentGoalCanClaimStation()) {
    claims.StartCollectStationToGoal(action_id);
  }
}

}  // namespace escape
