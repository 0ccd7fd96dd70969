#pragma once

#include <cstdint>
#include <functional>

namespace platform {

enum class TaskWaitKind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Condition };

// What a suspended task waits for. The awaitable fills kind, seconds and condition; the scheduler arms it
// (frame, deadline) right after the step that suspended.
struct TaskWait {
  TaskWaitKind kind = TaskWaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;

  bool armed = false;
  std::int64_t frame = 0;
  double deadline = 0;
  std::uint64_t end_of_frame_pass = 0;
};

}  // namespace platform
