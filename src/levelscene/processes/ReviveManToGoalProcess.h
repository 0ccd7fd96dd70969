#pragma once

#include <memory>
#include <string_view>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"
#include "platform/math/Vector3.h"

namespace escape {

class EscapeGoalItemMono;
class EscapeManMono;

// What the two revive flights share: one man flies into a goal box that counts him as he arrives. A man or
// box without a view is logged under the process's name and the process ends inside Start, so a revive never
// waits for a man who cannot fly.
class ReviveManToGoalProcess : public SequenceOneShotProcess {
 public:
  int ManId() const { return man_id_; }
  int GoalId() const { return goal_id_; }

 protected:
  ReviveManToGoalProcess(const EscapeCarrierSceneParts& scene, int man_id, int goal_id)
      : scene_(scene), man_id_(man_id), goal_id_(goal_id) {}

  std::shared_ptr<platform::Sequence> Build() final;
  virtual std::string_view Name() const = 0;
  // The man's flight to goal_position, after what leaving his place takes.
  virtual std::shared_ptr<platform::Sequence> Fly(EscapeManMono& man, const EscapeManFlightContext& flights,
                                                  platform::Vector3 goal_position) = 0;

  EscapeCarrierSceneParts scene_;

 private:
  int man_id_;
  int goal_id_;
};

}  // namespace escape
