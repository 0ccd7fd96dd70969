#pragma once

#include <memory>
#include <vector>

#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace platform {
class Sequence;
}

namespace escape {

class EscapeGoalMono;

// One lane's turn-out: its full boxes close and leave, the others move forward.
class GoalGroupTurnOutProcess final : public IEscapeOneShotProcess {
 public:
  // The goal view may be null (the process then ends inside Start); it must outlive the process.
  GoalGroupTurnOutProcess(EscapeGoalMono* goal, int lane_id, std::vector<ItemTurnOutCalculateInfo> plans);
  void Start(std::function<void()> on_end) override;
  void Kill() override;

 private:
  EscapeGoalMono* goal_;
  int lane_id_;
  std::vector<ItemTurnOutCalculateInfo> plans_;
  std::shared_ptr<platform::Sequence> sequence_;
  bool done_ = false;
};

}  // namespace escape
