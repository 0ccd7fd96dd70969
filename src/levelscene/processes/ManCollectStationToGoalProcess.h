#pragma once

#include <memory>
#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace platform {
class Sequence;
}

namespace escape {

// The men of an idle sub-station fly together into the front goal box of their colour.
class ManCollectStationToGoalProcess final : public IEscapeOneShotProcess {
 public:
  ManCollectStationToGoalProcess(const EscapeCarrierSceneParts& scene, int action_id, int sub_station_id,
                                 int goal_id, std::vector<int> man_ids);
  // Ends inside Start when the box or the sub-station has no view (logged).
  void Start(std::function<void()> on_end) override;
  void Kill() override;

 private:
  EscapeCarrierSceneParts scene_;
  int sub_station_id_;
  int goal_id_;
  std::vector<int> man_ids_;
  std::shared_ptr<platform::Sequence> sequence_;
  bool done_ = false;
};

}  // namespace escape
