#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/ForwardingProcessFactory.h"

namespace escape {

// The drawn board events (entrance pop-outs, key and lock, bomb and ice counters, multi-man arrivals and
// lights, reveals, man-wood) and revive flights; every other process comes from the fallback factory.
class EscapeBoardEventProcessFactory final : public ForwardingProcessFactory {
 public:
  // The scene parts and the fallback must outlive the factory's processes.
  EscapeBoardEventProcessFactory(const EscapeCarrierSceneParts& scene, IEscapeProcessFactory& fallback)
      : ForwardingProcessFactory(fallback), scene_(scene) {}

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
  EscapeCarrierSceneParts scene_;
};

}  // namespace escape
