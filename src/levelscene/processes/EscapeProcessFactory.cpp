#include "levelscene/processes/EscapeProcessFactory.h"

#include "levelscene/processes/ManEscapeToHoleProcess.h"

namespace escape {

std::shared_ptr<IManEscapeToHoleProcess> EscapeProcessFactory::CreateManEscapeToHole(
    int action_id, int hole_id, int man_id, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    bool force_to_goal) {
  auto process = std::make_shared<ManEscapeToHoleProcess>(context_);
  process->Init(action_id, hole_id, man_id, enter_tiles, force_to_goal);
  return process;
}

std::shared_ptr<IEscapeCarrierProcess> EscapeProcessFactory::CreateManCollectMapToGoal(int goal_id,
                                                                                       int man_id,
                                                                                       int task_count,
                                                                                       int action_id) {
  return instant_.CreateManCollectMapToGoal(goal_id, man_id, task_count, action_id);
}

std::shared_ptr<IEscapeCarrierProcess> EscapeProcessFactory::CreateManCollectToStation(int sub_station_index,
                                                                                       int man_id,
                                                                                       int task_count,
                                                                                       int action_id) {
  return instant_.CreateManCollectToStation(sub_station_index, man_id, task_count, action_id);
}

std::shared_ptr<IEscapeCarrierProcess> EscapeProcessFactory::CreateManCollectFail(int action_id, int man_id) {
  return instant_.CreateManCollectFail(action_id, man_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateManCollectStationToGoal(
    int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) {
  return instant_.CreateManCollectStationToGoal(action_id, sub_station_id, goal_id, man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateGoalGroupTurnOut(
    int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) {
  return instant_.CreateGoalGroupTurnOut(action_id, lane_id, entries);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateGoalLinkGroupTurnOut(
    int action_id, int link_id, const CalculateTurnInfoResult& result) {
  return instant_.CreateGoalLinkGroupTurnOut(action_id, link_id, result);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateUfoCollect(const std::vector<int>& man_ids,
                                                                              int goal_id, int action_id) {
  return instant_.CreateUfoCollect(man_ids, goal_id, action_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateReviveManDeadPoolToGoal(int man_id,
                                                                                           int goal_id) {
  return instant_.CreateReviveManDeadPoolToGoal(man_id, goal_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateReviveManStationToGoal(
    int man_id, int goal_id, int sub_station_id) {
  return instant_.CreateReviveManStationToGoal(man_id, goal_id, sub_station_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateShowHiddenMan(
    const std::vector<int>& man_ids) {
  return instant_.CreateShowHiddenMan(man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateEntranceSpawn(
    const std::vector<int>& man_ids, int entrance_id) {
  return instant_.CreateEntranceSpawn(man_ids, entrance_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateKeyLockHole(int key_hole_id,
                                                                               int lock_hole_id) {
  return instant_.CreateKeyLockHole(key_hole_id, lock_hole_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateBombHole(const std::vector<int>& hole_ids,
                                                                            bool revive_mode) {
  return instant_.CreateBombHole(hole_ids, revive_mode);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateHoleIce(const std::vector<int>& hole_ids) {
  return instant_.CreateHoleIce(hole_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeProcessFactory::CreateMultiMan(int man_id, int group_id) {
  return instant_.CreateMultiMan(man_id, group_id);
}

std::shared_ptr<IMultiManLightProcess> EscapeProcessFactory::CreateMultiManLight() {
  return instant_.CreateMultiManLight();
}

std::shared_ptr<IManWoodProcess> EscapeProcessFactory::CreateManWood(const std::vector<TileCoord>& covers,
                                                                     const std::vector<int>& man_ids) {
  return instant_.CreateManWood(covers, man_ids);
}

}  // namespace escape
