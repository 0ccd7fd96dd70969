/*
 * Turns each carrier, batch, prop and turn-out request into a newly allocated process that draws
 * on the scene. Man flights receive the whole set of scene parts, while the two turn-outs receive
 * just the goal view, read from the world at the moment of creation. Creation does not start
 * anything here; the caller gets the process and drives it. Arguments a drawn process has no use
 * for are dropped at this point.
 */
#include "levelscene/processes/EscapeCarrierProcessFactory.h"

#include "levelscene/processes/GoalGroupTurnOutProcess.h"
#include "levelscene/processes/GoalLinkGroupTurnOutProcess.h"
#include "levelscene/processes/ManCollectFailProcess.h"
#include "levelscene/processes/ManCollectMapToGoalProcess.h"
#include "levelscene/processes/ManCollectStationToGoalProcess.h"
#include "levelscene/processes/ManCollectToStationProcess.h"
#include "levelscene/processes/UfoCollectProcess.h"
#include "levelscene/views/EscapeWorldZoneMono.h"

namespace escape {

std::shared_ptr<IEscapeCarrierProcess> EscapeCarrierProcessFactory::CreateManCollectMapToGoal(
    int goal_id, int man_id, int task_count, int /*action_id*/) {
  // The task count is passed on here, unlike in the station variant below, which drops it.
  return std::make_shared<ManCollectMapToGoalProcess>(scene_, goal_id, man_id, task_count);
}

std::shared_ptr<IEscapeCarrierProcess> EscapeCarrierProcessFactory::CreateManCollectToStation(
    int sub_station_index, int man_id, int /*task_count*/, int /*action_id*/) {
  return std::make_shared<ManCollectToStationProcess>(scene_, sub_station_index, man_id);
}

std::shared_ptr<IEscapeCarrierProcess> EscapeCarrierProcessFactory::CreateManCollectFail(int /*action_id*/,
                                                                                         int man_id) {
  return std::make_shared<ManCollectFailProcess>(scene_, man_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeCarrierProcessFactory::CreateManCollectStationToGoal(
    int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) {
  // This is the one kind here that keeps its action id; the others leave that parameter unnamed.
  return std::make_shared<ManCollectStationToGoalProcess>(scene_, action_id, sub_station_id, goal_id,
                                                          man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeCarrierProcessFactory::CreateGoalGroupTurnOut(
    int /*action_id*/, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) {
  // The goal view may be null at this point: the process then logs an error and ends inside Start.
  return std::make_shared<GoalGroupTurnOutProcess>(scene_.World.Goal, lane_id, entries);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeCarrierProcessFactory::CreateGoalLinkGroupTurnOut(
    int /*action_id*/, int link_id, const CalculateTurnInfoResult& result) {
  return std::make_shared<GoalLinkGroupTurnOutProcess>(scene_.World.Goal, link_id, result);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeCarrierProcessFactory::CreateUfoCollect(
    const std::vector<int>& man_ids, int goal_id, int /*action_id*/) {
  return std::make_shared<UfoCollectProcess>(scene_, man_ids, goal_id);
}

}  // namespace escape
