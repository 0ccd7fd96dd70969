#pragma once

#include "levelscene/processes/ReviveManToGoalProcess.h"

namespace escape {

// A revive flies one man from the dead pool into a goal box.
class ReviveManDeadPoolToGoalProcess final : public ReviveManToGoalProcess {
 public:
  ReviveManDeadPoolToGoalProcess(const EscapeCarrierSceneParts& scene, int man_id, int goal_id)
      : ReviveManToGoalProcess(scene, man_id, goal_id) {}

 private:
  std::string_view Name() const override { return "ReviveManDeadPoolToGoalProcess"; }
  std::shared_ptr<platform::Sequence> Fly(EscapeManMono& man, const EscapeManFlightContext& flights,
                                          platform::Vector3 goal_position) override;
};

}  // namespace escape
