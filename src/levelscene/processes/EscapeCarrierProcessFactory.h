#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "puzzle/seam/IEscapeProcessFactory.h"

namespace escape {

// The drawn carriers, station-to-goal batches, carrier prop flights and goal turn-outs; every other process
// comes from the fallback factory.
class EscapeCarrierProcessFactory final : public IEscapeProcessFactory {
 public:
  // The scene parts and the fallback must outlive the factory's processes.
  EscapeCarrierProcessFactory(const EscapeCarrierSceneParts& scene, IEscapeProcessFactory& fallback)
      : scene_(scene), fallback_(fallback) {}

  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectMapToGoal(int goal_id, int man_id, int task_count,
                                                                   int action_id) override;
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectToStation(int sub_station_index, int man_id,
                                                                   int task_count, int action_id) override;
  std::shared_ptr<IEscapeCarrierProcess> CreateManCollectFail(int action_id, int man_id) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateManCollectStationToGoal(
      int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalGroupTurnOut(
      int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateGoalLinkGroupTurnOut(
      int action_id, int link_id, const CalculateTurnInfoResult& result) override;
  std::shared_ptr<IEscapeOneShotProcess> CreateUfoCollect(const std::vector<int>& man_ids, int goal_id,
                                                          int action_id) override;

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override {
    return fallback_.CreateManEscapeToHole(action_id, hole_id, man_id, enter_tiles, force_to_goal);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManDeadPoolToGoal(int man_id, int goal_id) override {
    return fallback_.CreateReviveManDeadPoolToGoal(man_id, goal_id);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateReviveManStationToGoal(int man_id, int goal_id,
                                                                      int sub_station_id) override {
    return fallback_.CreateReviveManStationToGoal(man_id, goal_id, sub_station_id);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateShowHiddenMan(const std::vector<int>& man_ids) override {
    return fallback_.CreateShowHiddenMan(man_ids);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateEntranceSpawn(const std::vector<int>& man_ids,
                                                             int entrance_id) override {
    return fallback_.CreateEntranceSpawn(man_ids, entrance_id);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateKeyLockHole(int key_hole_id, int lock_hole_id) override {
    return fallback_.CreateKeyLockHole(key_hole_id, lock_hole_id);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateBombHole(const std::vector<int>& hole_ids,
                                                        bool revive_mode) override {
    return fallback_.CreateBombHole(hole_ids, revive_mode);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateHoleIce(const std::vector<int>& hole_ids) override {
    return fallback_.CreateHoleIce(hole_ids);
  }
  std::shared_ptr<IEscapeOneShotProcess> CreateMultiMan(int man_id, int group_id) override {
    return fallback_.CreateMultiMan(man_id, group_id);
  }
  std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() override {
    return fallback_.CreateMultiManLight();
  }
  std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>& covers,
                                                 const std::vector<int>& man_ids) override {
    return fallback_.CreateManWood(covers, man_ids);
  }

 private:
  EscapeCarrierSceneParts scene_;
  IEscapeProcessFactory& fallback_;
};

}  // namespace escape
