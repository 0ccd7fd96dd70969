/*
 * Answers callbacks inside the call that brings them; after Kill or SubmitEnd, further tasks are
 * dropped without their callback.
 */
#include "levelscene/processes/InstantCarrierProcess.h"

namespace escape {

void InstantCarrierProcess::AddTask(const CarrierTask& /*task*/, std::function<void()> on_task_end) {
  if (!killed_ && !ended_ && on_task_end) {
    on_task_end();
  }
}

void InstantCarrierProcess::SubmitEnd(std::function<void()> on_end) {
  if (killed_ || ended_) {
    return;
  }
  ended_ = true;
  if (on_end) {
    on_end();
  }
}

}  // namespace escape
