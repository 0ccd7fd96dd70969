#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"

namespace escape {

// A revive flies one man into a goal box: from the dead pool, or from the sub-station he sits in (given by
// its index). A man, box or sub-station without a view is logged and the process ends inside Start, so a
// revive never waits for a man who cannot fly.
class ReviveManToGoalProcess final : public SequenceOneShotProcess {
 public:
  static constexpr int kFromDeadPool = -1;

  ReviveManToGoalProcess(const EscapeCarrierSceneParts& scene, int man_id, int goal_id,
                         int station_id = kFromDeadPool)
      : scene_(scene), man_id_(man_id), goal_id_(goal_id), station_id_(station_id) {}

  int ManId() const { return man_id_; }
  int GoalId() const { return goal_id_; }
  int StationId() const { return station_id_; }

 protected:
  std::shared_ptr<platform::Sequence> Build() override;

 private:
  EscapeCarrierSceneParts scene_;
  int man_id_;
  int goal_id_;
  int station_id_;
};

}  // namespace escape
