#pragma once

#include "platform/task/Task.h"
#include "platform/task/TaskWait.h"

#include <functional>
#include <utility>

namespace platform {

// Base of what a Task can co_await; each kind below only chooses the wait. Every wait but WaitEndOfFrame
// resumes on a later frame than the one it started in, in the tasks phase; WaitEndOfFrame resumes in the
// end-of-frame phase of the same frame (of the next, when started there).
class TaskWaitAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle task) noexcept { task.promise().wait = std::move(wait_); }
  void await_resume() const noexcept {}

 protected:
  explicit TaskWaitAwaiter(TaskWaitKind kind, double seconds = 0, std::function<bool()> condition = {}) {
    wait_.kind = kind;
    wait_.seconds = seconds;
    wait_.condition = std::move(condition);
  }

 private:
  TaskWait wait_;
};

struct NextFrame : TaskWaitAwaiter {
  NextFrame() : TaskWaitAwaiter(TaskWaitKind::NextFrame) {}
};

// Scaled game time: at time scale 0.5, one second takes two of real time.
struct WaitSeconds : TaskWaitAwaiter {
  explicit WaitSeconds(double scaled_seconds)
      : TaskWaitAwaiter(TaskWaitKind::ScaledSeconds, scaled_seconds) {}
};

// Real time, whatever the time scale.
struct WaitRealSeconds : TaskWaitAwaiter {
  explicit WaitRealSeconds(double real_seconds) : TaskWaitAwaiter(TaskWaitKind::RealSeconds, real_seconds) {}
};

struct WaitEndOfFrame : TaskWaitAwaiter {
  WaitEndOfFrame() : TaskWaitAwaiter(TaskWaitKind::EndOfFrame) {}
};

// Asked once a frame in the tasks phase, from the next frame on; a throw ends the task with a log line.
struct WaitUntil : TaskWaitAwaiter {
  explicit WaitUntil(std::function<bool()> condition)
      : TaskWaitAwaiter(TaskWaitKind::Condition, 0, std::move(condition)) {}
};

}  // namespace platform
