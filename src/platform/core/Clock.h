#pragma once

#include <cstdint>

namespace platform {

// Frame clocks, advanced once per Engine::Step. All values are seconds; nothing here reads the machine's
// clock, so a test can play minutes of game time in milliseconds.
class Clock {
 public:
  // Scaled game time since start-up and of the current frame.
  double Time() const { return time_; }
  double DeltaTime() const { return delta_time_; }
  // Real time, unaffected by the time scale.
  double RealTimeSinceStartup() const { return real_time_; }
  double UnscaledDeltaTime() const { return unscaled_delta_time_; }
  // 0 before the first step, then 1, 2, ...
  std::int64_t FrameCount() const { return frame_count_; }
  // Milliseconds of real time since start-up.
  std::int64_t TickMilliseconds() const;

  double TimeScale() const { return time_scale_; }
  // Takes effect from the next frame. A negative or non-finite scale is refused with a warning.
  void SetTimeScale(double scale);

  // Starts a new frame of `real_seconds`; a negative or non-finite value counts as 0 with a warning.
  void Advance(double real_seconds);

 private:
  double time_ = 0;
  double delta_time_ = 0;
  double real_time_ = 0;
  double unscaled_delta_time_ = 0;
  double time_scale_ = 1;
  std::int64_t frame_count_ = 0;
};

}  // namespace platform
