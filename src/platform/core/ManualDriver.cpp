/*
 * Turns a frame count or a length of time into repeated engine steps of one fixed length,
 * independent of how fast the machine runs.
 */
#include "platform/core/ManualDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cmath>

namespace platform {

ManualDriver::ManualDriver(Engine& engine, double frame_seconds)
    : engine_(engine), frame_seconds_(frame_seconds) {
  // Zero, negative, infinite and NaN times are all replaced, because RunFor divides by this value.
  if (!(frame_seconds_ > 0) || !std::isfinite(frame_seconds_)) {
    Log::Warning("manual driver frame time ", frame_seconds, " refused; using 1/60 s");
    frame_seconds_ = 1.0 / 60.0;
  }
}

void ManualDriver::StepFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    engine_.Step(frame_seconds_);
  }
}

// Rounds up: 0.25 s at 0.1 s a frame is 2.5, so three frames run.
std::int64_t ManualDriver::RunFor(double seconds) {
  // The small allowance keeps 0.6 s at 0.1 s a frame from turning into seven frames.
  const auto frames = static_cast<std::int64_t>(std::ceil(seconds / frame_seconds_ - 1e-9));
  StepFrames(frames);
  return frames > 0 ? frames : 0;
}

}  // namespace platform
