#pragma once

#include <memory>
#include <vector>

#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/seam/IEscapeCarrierProcess.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/seam/IManEscapeToHoleProcess.h"
#include "puzzle/seam/IManWoodProcess.h"
#include "puzzle/seam/IMultiManLightProcess.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape {

// Makes the level scene's animation processes; a made process does nothing until it is started. The rule
// service that makes one owns it.
class IEscapeProcessFactory {
 public:
  virtual ~IEscapeProcessFactory() = default;

  virtual std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) = 0;

  // Carriers: to a goal box (keyed by action and box), to a sub-station (action and sub-station) and to the
  // dead pool (action). man_id is the first man; task_count the men still to come.
  virtual std::shared_ptr<IEscapeCarrierProcess> CreateManCollectMapToGoal(int goal_id, int man_id,
                                                                           int task_count, int action_id) = 0;
  virtual std::shared_ptr<IEscapeCarrierProcess> CreateManCollectToStation(int sub_station_index, int man_id,
                                                                           int task_count, int action_id) = 0;
  virtual std::shared_ptr<IEscapeCarrierProcess> CreateManCollectFail(int action_id, int man_id) = 0;

  virtual std::shared_ptr<IEscapeOneShotProcess> CreateManCollectStationToGoal(
      int action_id, int sub_station_id, int goal_id, const std::vector<int>& man_ids) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateGoalGroupTurnOut(
      int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateGoalLinkGroupTurnOut(
      int action_id, int link_id, const CalculateTurnInfoResult& result) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateUfoCollect(const std::vector<int>& man_ids,
                                                                  int goal_id, int action_id) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateReviveManDeadPoolToGoal(int man_id, int goal_id) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateReviveManStationToGoal(int man_id, int goal_id,
                                                                              int sub_station_id) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateShowHiddenMan(const std::vector<int>& man_ids) = 0;
  // The entrance view hands its preloaded men to the map; their ids must match man_ids.
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateEntranceSpawn(const std::vector<int>& man_ids,
                                                                     int entrance_id) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateKeyLockHole(int key_hole_id, int lock_hole_id) = 0;
  // Both end inside their own Start.
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateBombHole(const std::vector<int>& hole_ids,
                                                                bool revive_mode) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateHoleIce(const std::vector<int>& hole_ids) = 0;
  virtual std::shared_ptr<IEscapeOneShotProcess> CreateMultiMan(int man_id, int group_id) = 0;
  // One owner of every marker light of the level.
  virtual std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() = 0;
  // The wood view under one man-wood block, given its tiles and its men.
  virtual std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>& covers,
                                                         const std::vector<int>& man_ids) = 0;
};

}  // namespace escape
