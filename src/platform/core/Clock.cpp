/*
 * Adds up two timelines frame by frame, one real and one multiplied by the time scale.
 */
#include "platform/core/Clock.h"

#include "platform/core/Log.h"

#include <cmath>

namespace platform {

std::int64_t Clock::TickMilliseconds() const {
  return static_cast<std::int64_t>(std::floor(real_time_ * 1000.0));
}

void Clock::SetTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Warning("time scale ", scale, " refused; keeping ", time_scale_);
    return;
  }
  time_scale_ = scale;
}

void Clock::Advance(double real_seconds) {
  if (!std::isfinite(real_seconds) || real_seconds < 0) {
    Log::Warning("frame time ", real_seconds, " counted as 0");
    real_seconds = 0;
  }
  ++frame_count_;
  unscaled_delta_time_ = real_seconds;
  real_time_ += real_seconds;
  // At scale 0.5 a 0.02 s frame adds 0.01 s of game time; at 0 game time stands still while real
  // time runs on.
  delta_time_ = real_seconds * time_scale_;
  time_ += delta_time_;
}

}  // namespace platform
