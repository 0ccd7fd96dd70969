#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "puzzle/seam/IEscapeProcessFactory.h"

namespace escape {

// The drawn board events (entrance pop-outs, key and lock, bomb and ice counters, multi-man arrivals and
// lights, reveals, man-wood) and revive flights; every other process comes from the fallback factory.
class EscapeBoardEventProcessFactory final : public IEscapeProcessFactory {
 public:
  // The scene parts and the fallback must outlive the factory's processes.
  EscapeBoardEventProcessFactory(const EscapeCarrierSceneParts& scene, IEscapeProcessFactory& fallback)
      : scene_(scene), fallback_(fallback) {}

  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManDeadPoolToGoal(int man_id, int goal_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManStationToGoal(int man_id, int goal_id,
                                                                      int sub_station_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateShowHiddenMan(const std::vector<int>& man_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateEntranceSpawn(const std::vector<int>& man_ids,
                                                             int entrance_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateKeyLockHole(int key_hole_id, int lock_hole_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateBombHole(const std::vector<int>& hole_ids,
                                                        bool revive_mode) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateHoleIce(const std::vector<int>& hole_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateMultiMan(int man_id, int group_id) override;
  std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() override;
  std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>& covers,
                                                 const std::vector<int>& man_ids) override;

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override {
    return fallback_.CreateManEscapeToHole(action_id, hole_id, man_id, enter_tiles, force_to_goal);
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectMapToGoal(int goal_id, int man_id, int task_count,
                                                                   int action_id) override {
    return fallback_.CreateManCollectMapToGoal(goal_id, man_id, task_count, action_id);
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectToStation(int sub_station_index, int man_id,
                                                                   int task_count, int action_id) override {
    return fallback_.CreateManCollectToStation(sub_station_index, man_id, task_count, action_id);
  }
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectFail(int action_id, int man_id) override {
    return fallback_.CreateManCollectFail(action_id, man_id);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateManCollectStationToGoal(
      int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) override {
    return fallback_.CreateManCollectStationToGoal(action_id, sub_station_id, goal_id, man_ids);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalGroupTurnOut(
      int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) override {
    return fallback_.CreateGoalGroupTurnOut(action_id, lane_id, entries);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalLinkGroupTurnOut(
      int action_id, int link_id, const CalculateTurnInfoResult& result) override {
    return fallback_.CreateGoalLinkGroupTurnOut(action_id, link_id, result);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateUfoCollect(const std::vector<int>& man_ids, int goal_id,
                                                          int action_id) override {
    return fallback_.CreateUfoCollect(man_ids, goal_id, action_id);
  }

 private:
  EscapeCarrierSceneParts scene_;
  IEscapeProcessFactory& fallback_;
};

}  // namespace escape
