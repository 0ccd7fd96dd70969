/*
 * Passes each request unchanged to the fallback factory and returns that factory's process as it
 * is, null included. Derived factories override the kinds they make, so a request travels down the
 * stack until a layer has its own version. With a carrier factory over EscapeProcessFactory over
 * the instant factory, a hole escape is forwarded once and built in the middle layer, while a key
 * and lock request is forwarded twice and ends at the bottom.
 */
#include "levelscene/processes/ForwardingProcessFactory.h"

namespace escape {

std::shared_ptr<IManEscapeToHoleProcess> ForwardingProcessFactory::CreateManEscapeToHole(
    int action_id, int hole_id, int man_id, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    bool force_to_goal) {
  // Virtual dispatch on the fallback picks the next layer's version, which may itself be another
  // forward.
  return fallback_.CreateManEscapeToHole(action_id, hole_id, man_id, enter_tiles, force_to_goal);
}

std::shared_ptr<IEscapeCarrierProcess> ForwardingProcessFactory::CreateManCollectMapToGoal(int goal_id,
                                                                                           int man_id,
                                                                                           int task_count,
                                                                                           int action_id) {
  // The goal id comes before the man id here, the reverse of the revive calls below. Both are
  // plain ints, so a swap would compile and send the wrong man.
  return fallback_.CreateManCollectMapToGoal(goal_id, man_id, task_count, action_id);
}

std::shared_ptr<IEscapeCarrierProcess> ForwardingProcessFactory::CreateManCollectToStation(
    int sub_station_index, int man_id, int task_count, int action_id) {
  return fallback_.CreateManCollectToStation(sub_station_index, man_id, task_count, action_id);
}

std::shared_ptr<IEscapeCarrierProcess> ForwardingProcessFactory::CreateManCollectFail(int action_id,
                                                                                      int man_id) {
  // The action id comes first here, though the two carrier calls above take it last.
  return fallback_.CreateManCollectFail(action_id, man_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateManCollectStationToGoal(
    int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) {
  return fallback_.CreateManCollectStationToGoal(action_id, sub_station_id, goal_id, man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateGoalGroupTurnOut(
    int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) {
  // The entries are handed on by reference, so no layer copies them; a drawn turn-out makes its
  // own copy when it is built.
  return fallback_.CreateGoalGroupTurnOut(action_id, lane_id, entries);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateGoalLinkGroupTurnOut(
    int action_id, int link_id, const CalculateTurnInfoResult& result) {
  return fallback_.CreateGoalLinkGroupTurnOut(action_id, link_id, result);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateUfoCollect(
    const std::vector<int>& man_ids, int goal_id, int action_id) {
  return fallback_.CreateUfoCollect(man_ids, goal_id, action_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateReviveManDeadPoolToGoal(int man_id,
                                                                                               int goal_id) {
  // None of the stacked factories has to know which layer draws revives; one without an override
  // simply lands here.
  return fallback_.CreateReviveManDeadPoolToGoal(man_id, goal_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateReviveManStationToGoal(
    int man_id, int goal_id, int sub_station_id) {
  return fallback_.CreateReviveManStationToGoal(man_id, goal_id, sub_station_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateShowHiddenMan(
    const std::vector<int>& man_ids) {
  // Forward exactly once: creating this process can already change the board, as the instant
  // factory plays the reveal during the call.
  return fallback_.CreateShowHiddenMan(man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateEntranceSpawn(
    const std::vector<int>& man_ids, int entrance_id) {
  // Creation can have effects here too, since the instant factory builds the men's views before it
  // returns.
  return fallback_.CreateEntranceSpawn(man_ids, entrance_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateKeyLockHole(int key_hole_id,
                                                                                   int lock_hole_id) {
  return fallback_.CreateKeyLockHole(key_hole_id, lock_hole_id);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateBombHole(
    const std::vector<int>& hole_ids, bool revive_mode) {
  return fallback_.CreateBombHole(hole_ids, revive_mode);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateHoleIce(
    const std::vector<int>& hole_ids) {
  return fallback_.CreateHoleIce(hole_ids);
}

std::shared_ptr<IEscapeOneShotProcess> ForwardingProcessFactory::CreateMultiMan(int man_id, int group_id) {
  // The man's view may likewise be created within this call, so it must not be repeated to obtain
  // a second process.
  return fallback_.CreateMultiMan(man_id, group_id);
}

std::shared_ptr<IMultiManLightProcess> ForwardingProcessFactory::CreateMultiManLight() {
  // No arguments select the marker process, so the result depends solely on the first layer below
  // that overrides this.
  return fallback_.CreateMultiManLight();
}

std::shared_ptr<IManWoodProcess> ForwardingProcessFactory::CreateManWood(const std::vector<TileCoord>& covers,
                                                                         const std::vector<int>& man_ids) {
  // Covers and men go down together in the same order, each as a separate list that this layer
  // does not inspect.
  return fallback_.CreateManWood(covers, man_ids);
}

}  // namespace escape
