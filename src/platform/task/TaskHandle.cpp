/*
 * Copies share one State, and Stop goes through its scheduler pointer only while running is true.
 */
#include "platform/task/TaskHandle.h"

#include "platform/task/TaskScheduler.h"

namespace platform {

bool TaskHandle::IsRunning() const {
  return state_ && state_->running;
}

void TaskHandle::Stop() const {
  if (IsRunning()) {
    state_->scheduler->Stop(*this);
  }
}

}  // namespace platform
