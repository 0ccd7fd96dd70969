#pragma once

#include "levelscene/processes/ReviveManToGoalProcess.h"

namespace escape {

// A revive flies one man from the sub-station he sits in (given by its index) into a goal box; the
// sub-station stops counting him as he leaves.
class ReviveManStationToGoalProcess final : public ReviveManToGoalProcess {
 public:
  ReviveManStationToGoalProcess(const EscapeCarrierSceneParts& scene, int man_id, int goal_id, int station_id)
      : ReviveManToGoalProcess(scene, man_id, goal_id), station_id_(station_id) {}

  int StationId() const { return station_id_; }

 private:
  std::string_view Name() const override { return "ReviveManStationToGoalProcess"; }
  std::shared_ptr<platform::Sequence> Fly(EscapeManMono& man, const EscapeManFlightContext& flights,
                                          platform::Vector3 goal_position) override;

  int station_id_;
};

}  // namespace escape
