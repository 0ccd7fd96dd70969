/*
 * Computes UTC as a stored offset plus the followed clock's real time, or as the offset alone when
 * no clock is followed.
 */
#include "platform/core/ManualWallClock.h"

#include "platform/core/Clock.h"

#include <cmath>

namespace platform {

ManualWallClock::ManualWallClock(std::int64_t start_utc_milliseconds, std::int32_t zone_offset_seconds,
                                 const Clock* follows)
    : offset_milliseconds_(start_utc_milliseconds),
      zone_offset_seconds_(zone_offset_seconds),
      follows_(follows) {
  // Start 1000 with the followed clock at 250 ms stores 750, so the first reading is 1000. It
  // happens in the body because follows_ is initialised after the offset.
  offset_milliseconds_ -= FollowedMilliseconds();
}

std::int64_t ManualWallClock::UtcNowMilliseconds() const {
  return offset_milliseconds_ + FollowedMilliseconds();
}

void ManualWallClock::SetUtcNowMilliseconds(std::int64_t utc_milliseconds) {
  offset_milliseconds_ = utc_milliseconds - FollowedMilliseconds();
}

void ManualWallClock::Follow(const Clock* clock) {
  // Read against the old clock and applied again against the new one, so switching causes no jump.
  const std::int64_t now = UtcNowMilliseconds();
  follows_ = clock;
  SetUtcNowMilliseconds(now);
}

std::int64_t ManualWallClock::FollowedMilliseconds() const {
  return follows_ != nullptr
             ? static_cast<std::int64_t>(std::llround(follows_->RealTimeSinceStartup() * 1000.0))
             : 0;
}

}  // namespace platform
