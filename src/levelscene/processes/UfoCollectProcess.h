#pragma once

#include <memory>
#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace platform {
class Sequence;
}

namespace escape {

// The carrier prop's flights: the picked men fly on curved paths straight into one goal box, each aiming a
// little above the one before.
class UfoCollectProcess final : public IEscapeOneShotProcess {
 public:
  static constexpr float kLandScale = 0.75f;
  static constexpr float kLandScaleTime = 0.2f;

  UfoCollectProcess(const EscapeCarrierSceneParts& scene, std::vector<int> man_ids, int goal_id);
  // Ends inside Start when the box has no view (logged).
  void Start(std::function<void()> on_end) override;
  void Kill() override;

 private:
  EscapeCarrierSceneParts scene_;
  std::vector<int> man_ids_;
  int goal_id_;
  std::shared_ptr<platform::Sequence> sequence_;
  bool done_ = false;
};

}  // namespace escape
