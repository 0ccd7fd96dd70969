/*
 * Lets process factories be layered, each drawing some kinds and leaving the rest to the one
 * beneath. The public overrides cover the process kinds with plain forwards, so a derived class
 * writes only the methods for what it makes itself. The protected constructor takes the next
 * factory down, which means a stack is built from the bottom up and the lowest factory must not
 * forward.
 */
#pragma once

#include "puzzle/seam/IEscapeProcessFactory.h"

namespace escape {

// Base of the factories stacked over one another: every process comes from the fallback factory unless the
// derived factory makes that kind itself.
class ForwardingProcessFactory : public IEscapeProcessFactory {
 public:
  // Signatures must match the interface exactly; the override keyword makes the compiler reject a
  // forward that has drifted from it.
  std::shared_ptr<IManEscapeToHoleProcess> CreateManEscapeToHole(
      int action_id, int hole_id, int man_id,
      const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles, bool force_to_goal) override;
  // A carrier factory replaces this and the following carrier, batch, prop and turn-out methods,
  // while the revive and board-event ones stay forwards in it.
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
  // A kind added to the interface needs a forward here as well, or the stacked factories will not
  // pass it down.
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
  // This and the man-wood method return interfaces of their own instead of the one-shot type, so
  // they cannot share a common forward.
  std::shared_ptr<IMultiManLightProcess> CreateMultiManLight() override;
  std::shared_ptr<IManWoodProcess> CreateManWood(const std::vector<TileCoord>& covers,
                                                 const std::vector<int>& man_ids) override;

 protected:
  // The fallback must outlive the factory's processes.
  explicit ForwardingProcessFactory(IEscapeProcessFactory& fallback) : fallback_(fallback) {}

 private:
  // A reference and not owned: it is bound once at construction and cannot be null or pointed at
  // another factory later. A stack must not loop back on itself, or an unclaimed request would
  // recurse without end.
  IEscapeProcessFactory& fallback_;
};

}  // namespace escape
