/*
 * Paces engine steps with the steady clock: each pass measures the time since the last one, steps
 * the engine by it and sleeps until the next slot.
 */
#include "platform/core/RealTimeDriver.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

// A zero, negative or NaN rate falls back to 60 frames a second. The cap is raised to at least one
// frame: at 2 frames a second, 0.25 becomes 0.5. This needs frame_seconds_ to stay declared before
// max_frame_seconds_.
RealTimeDriver::RealTimeDriver(Engine& engine, double frames_per_second, double max_frame_seconds)
    : engine_(engine),
      frame_seconds_(frames_per_second > 0 ? 1.0 / frames_per_second : 1.0 / 60.0),
      max_frame_seconds_(std::max(max_frame_seconds, frame_seconds_)) {}

void RealTimeDriver::Run(const std::function<bool()>& keep_running) {
  using SteadyClock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(frame_seconds_));
  auto previous = SteadyClock::now();
  auto next_frame = previous + frame;
  while (keep_running()) {
    const auto now = SteadyClock::now();
    const double elapsed = std::chrono::duration<double>(now - previous).count();
    previous = now;
    engine_.Step(std::min(elapsed, max_frame_seconds_));
    std::this_thread::sleep_until(next_frame);
    // After a long frame the schedule restarts from now instead of rushing to catch up.
    next_frame = std::max(next_frame + frame, SteadyClock::now());
  }
}

}  // namespace platform
