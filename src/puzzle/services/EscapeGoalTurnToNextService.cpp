/*
 * Turns full boxes out of their lanes and keeps the level moving after each turn-out. The goal
 * data works out a plan, which is marked in the model, stored by lane or by link, and started as
 * part of a batch. When a process ends, its stored plan is applied and ContinueNextSteps checks
 * for more turn-outs, then offers the front boxes to the station claims, and asks for victory when
 * neither applies. Ends can run inside starts, so the whole chain may re-enter itself and release
 * is tested between the steps.
 */
#include "puzzle/services/EscapeGoalTurnToNextService.h"

#include <algorithm>

#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeVictoryService.h"

namespace escape {

void EscapeGoalTurnToNextService::Release() {
  // Each table is emptied before its processes are killed, so an end raised by a kill finds no
  // entry and starts no further steps.
  const auto lanes = std::move(processes_normal_item_);
  processes_normal_item_.clear();
  for (const auto& [lane_id, turn_out] : lanes) {
    turn_out.Process->Kill();
  }
  const auto links = std::move(processes_links_);
  processes_links_.clear();
  for (const auto& [link_id, turn_out] : links) {
    turn_out.Process->Kill();
  }
}

bool EscapeGoalTurnToNextService::PostRemoveFullAndTurnToNext(int action_id, bool) {
  const EscapeGoalData& goal = Parent().Data().GoalData();
  // Full links go first. Only when there is none are the unlinked lanes tried alone; after links
  // have started, the plan over all lanes below picks up the rest.
  const CalculateTurnInfoResult linked = goal.CalculateWillTurnInfo(CalculateWillTurnInfoFlag::LinkedOnly);
  bool links_started = false;
  if (linked.IsLinkedEmpty()) {
    const CalculateTurnInfoResult unlinked =
        goal.CalculateWillTurnInfo(CalculateWillTurnInfoFlag::NonLinkedOnly);
    if (!unlinked.IsEmpty() && StartLaneTurnOuts(action_id, unlinked)) {
      return true;
    }
  } else {
    links_started = StartLinkTurnOuts(action_id, linked);
  }
  if (Parent().IsReleased()) {
    return links_started;
  }
  // The plan is worked out afresh, because the links started above have marked their lanes and may
  // even have ended already.
  const CalculateTurnInfoResult all = goal.CalculateWillTurnInfo(CalculateWillTurnInfoFlag::All);
  if (!all.IsEmpty() && StartLaneTurnOuts(action_id, all)) {
    return true;
  }
  if (links_started || Parent().IsReleased()) {
    return links_started;
  }
  // Reached only when this call started nothing: with no box left in any lane, the level may be
  // won.
  if (goal.ExistsItemsCount() == 0) {
    Parent().Victory().TryVictory();
  }
  return false;
}

bool EscapeGoalTurnToNextService::StartBatch(Batch& batch) {
  for (auto& [process, on_end] : batch) {
    if (Parent().IsReleased()) {
      // A release during a start leaves the rest of the batch unstarted, yet the result is still
      // true, so callers must test for release themselves.
      break;
    }
    process->Start(std::move(on_end));
  }
  return !batch.empty();
}

bool EscapeGoalTurnToNextService::StartLaneTurnOuts(int action_id, const CalculateTurnInfoResult& result) {
  Batch batch;
  // A plan that is not empty can still give an empty batch, when all its lanes are already turning
  // out; the result is then false.
  for (const auto& [lane_id, entries] : result.GetWillTurnGroups()) {
    RegisterLaneTurnOut(action_id, lane_id, entries, batch);
  }
  return StartBatch(batch);
}

bool EscapeGoalTurnToNextService::StartLinkTurnOuts(int action_id, const CalculateTurnInfoResult& linked) {
  // One plan for several links would be applied at each of their ends: each link is planned alone, and a link
  // sharing a lane with one started here waits for the check that follows that one's end.
  Batch batch;
  const EscapeGoalData& goal = Parent().Data().GoalData();
  for (const int link_id : linked.WillRemoveLinkIds) {
    const std::vector<int>& lane_ids = goal.GetLinkGroup(link_id).GroupIds();
    // The state is read anew for each link, after the earlier ones were registered. If link 1
    // holds lanes 0 and 1 and link 2 holds lanes 1 and 2, starting link 1 sets lane 1 turning and
    // link 2 is passed over.
    if (std::none_of(lane_ids.begin(), lane_ids.end(), [&goal](int lane_id) {
          return goal.Item(lane_id).State() == EscapeGoalGroupState::Turning;
        })) {
      RegisterLinkTurnOut(action_id, link_id, goal.CalculateLinkWillTurnInfo(link_id), batch);
    }
  }
  return StartBatch(batch);
}

void EscapeGoalTurnToNextService::RegisterLaneTurnOut(int action_id, int lane_id,
                                                      const std::vector<ItemTurnOutCalculateInfo>& entries,
                                                      Batch& batch) {
  if (processes_normal_item_.contains(lane_id)) {
    return;
  }
  Parent().Data().SetGoalTurnOutStart(action_id, lane_id, entries);
  const auto process = Parent().Seam().Processes->CreateGoalGroupTurnOut(action_id, lane_id, entries);
  processes_normal_item_.emplace(lane_id, LaneTurnOut{process, action_id, entries});
  // The callback carries only the lane id. The action and the entries come from the table, so the
  // end applies exactly the plan that was registered.
  batch.emplace_back(process, [this, lane_id] { OnGroupTurnOutProcessEnd(lane_id); });
}

void EscapeGoalTurnToNextService::RegisterLinkTurnOut(int action_id, int link_id,
                                                      const CalculateTurnInfoResult& result, Batch& batch) {
  if (processes_links_.contains(link_id)) {
    return;
  }
  Parent().Data().SetGoalLinkTurnOutStart(action_id, link_id);
  const auto process = Parent().Seam().Processes->CreateGoalLinkGroupTurnOut(action_id, link_id, result);
  processes_links_.emplace(link_id, LinkTurnOut{process, action_id, result});
  batch.emplace_back(process, [this, link_id] { OnLinkGroupTurnOutProcessEnd(link_id); });
}

void EscapeGoalTurnToNextService::OnGroupTurnOutProcessEnd(int lane_id) {
  const auto found = processes_normal_item_.find(lane_id);
  if (found == processes_normal_item_.end()) {
    return;
  }
  const LaneTurnOut turn_out = std::move(found->second);
  // The entry must go before ContinueNextSteps, which may register the next turn-out of this same
  // lane; RegisterLaneTurnOut would drop it while the old entry was still there.
  processes_normal_item_.erase(found);
  Parent().Data().SetGoalTurnOutEnd(turn_out.ActionId, lane_id, turn_out.Entries);
  ContinueNextSteps(turn_out.ActionId);
}

void EscapeGoalTurnToNextService::OnLinkGroupTurnOutProcessEnd(int link_id) {
  const auto found = processes_links_.find(link_id);
  if (found == processes_links_.end()) {
    return;
  }
  const LinkTurnOut turn_out = std::move(found->second);
  // As for a lane, the link has to be free again before the check that follows.
  processes_links_.erase(found);
  Parent().Data().SetGoalLinkTurnOutEnd(turn_out.ActionId, link_id, turn_out.Result);
  ContinueNextSteps(turn_out.ActionId);
}

void EscapeGoalTurnToNextService::ContinueNextSteps(int action_id) {
  // Once the level is bound to fail, the chain stops here: no turn-out, claim or victory follows.
  if (Parent().IsReleased() ||
      Parent().Data().GameStateData().State() == EscapeGameState::RunningButWillFail) {
    return;
  }
  const bool started = PostRemoveFullAndTurnToNext(action_id, false);
  if (Parent().IsReleased()) {
    return;
  }
  EscapeGoalCollectStationService& claims = Parent().GoalCollectStation();
  // Claims are tried even when a turn-out has just started, since other lanes may have open boxes
  // at the front. Victory is asked for only when there was neither a turn-out nor a claim.
  if (claims.IsCurrentGoalCanClaimStation()) {
    claims.StartCollectStationToGoal(action_id);
  } else if (!started) {
    Parent().Victory().TryVictory();
  }
}

}  // namespace escape
