#pragma once

#include "puzzle/seam/IEscapeProcessFactory.h"

namespace escape {

class EscapeMapMono;

// The board animations until they are drawn: every process ends inside its own start (the contract allows
// it), a man who runs into a hole leaves the board's view, and men who come onto the board get their views.
class EscapeInstantProcessFactory final : public IEscapeProcessFactory {
 public:
  // The map view may be null (a level without views); it must outlive the factory's processes.
  explicit EscapeInstantProcessFactory(EscapeMapMono* map) : map_(map) {}

  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override;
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

 private:
  // Views for men the model has put on the board that have none yet.
  void CreateManViews(const std::vector<int>& man_ids);

  EscapeMapMono* map_;
};

}  // namespace escape
