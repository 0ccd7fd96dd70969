/*
 * Declares the layer that draws men's flights to goals and stations and the goal turn-outs,
 * leaving holes, board events and revives to the factory beneath it. A request enters through the
 * process interface; an override here answers it from the scene parts, and a kind without an
 * override falls to the inherited forward.
 */
#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/ForwardingProcessFactory.h"

namespace escape {

// The drawn carriers, station-to-goal batches, carrier prop flights and goal turn-outs; every other process
// comes from the fallback factory.
class EscapeCarrierProcessFactory final : public ForwardingProcessFactory {
 public:
  // The scene parts and the fallback must outlive the factory's processes.
  EscapeCarrierProcessFactory(const EscapeCarrierSceneParts& scene, IEscapeProcessFactory& fallback)
      : ForwardingProcessFactory(fallback), scene_(scene) {}

  // Removing one of these overrides still compiles: the kind then silently comes from the
  // fallback, for instance as a process that ends at once.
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

 private:
  // The struct is copied but its members are references, so this copy sees the same live world,
  // loader, tweens and random source.
  EscapeCarrierSceneParts scene_;
};

}  // namespace escape
