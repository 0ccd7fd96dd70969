#pragma once

#include <memory>

#include "levelscene/views/EscapeGoalMono.h"
#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace escape {

// A link group's turn-out: once every linked box has packed, they fly up together and their lanes move
// forward.
class GoalLinkGroupTurnOutProcess final : public IEscapeOneShotProcess,
                                          public std::enable_shared_from_this<GoalLinkGroupTurnOutProcess> {
 public:
  // The goal view may be null (the process then ends inside Start); it must outlive the process. Made
  // through std::make_shared only.
  GoalLinkGroupTurnOutProcess(EscapeGoalMono* goal, int link_id, CalculateTurnInfoResult result);
  void Start(std::function<void()> on_end) override;
  void Kill() override;

 private:
  EscapeGoalMono* goal_;
  int link_id_;
  CalculateTurnInfoResult result_;
  std::shared_ptr<EscapeGoalMono::LinkTurnOutHandle> handle_;
  bool done_ = false;
};

}  // namespace escape
