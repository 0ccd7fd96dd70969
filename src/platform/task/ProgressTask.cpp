/*
 * Owns one coroutine frame and steps it on request; a move empties the source, so the frame is
 * destroyed only once.
 */
#include "platform/task/ProgressTask.h"

#include "platform/core/GuardedCall.h"

#include <utility>

namespace platform {

ProgressTask::ProgressTask(ProgressTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

ProgressTask& ProgressTask::operator=(ProgressTask&& other) noexcept {
  // Without this test a self-move would destroy the frame and keep a dangling handle.
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

ProgressTask::~ProgressTask() {
  if (handle_) {
    handle_.destroy();
  }
}

bool ProgressTask::Resume() {
  if (IsDone()) {
    return false;
  }
  handle_.resume();
  // A throw still brings the coroutine to its final suspend point, where the promise can be read
  // and done() is true.
  if (const std::exception_ptr error = handle_.promise().error) {
    GuardedCall([&] { std::rethrow_exception(error); }, [] { return "progress task"; });
  }
  return !handle_.done();
}

}  // namespace platform
