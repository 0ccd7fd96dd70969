#pragma once

#include <functional>

#include "puzzle/seam/IEscapeAnimationProcess.h"

namespace escape {

// A carrier that picks up the men of one action bound for one place (a goal box, a sub-station or the dead
// pool). Each man is a task; once SubmitEnd has said that no more come and every task has ended, the carrier
// leaves and the end callback runs.
class IEscapeCarrierProcess : public IEscapeAnimationProcess {
 public:
  struct CarrierTask {
    int ManId = 0;
    int TaskIndex = 0;
    // The man's seat on a sub-station carrier; -1 elsewhere.
    int SeatIndex = -1;
  };

  virtual void AddTask(const CarrierTask& task, std::function<void()> on_task_end) = 0;
  virtual void SubmitEnd(std::function<void()> on_end) = 0;
};

}  // namespace escape
