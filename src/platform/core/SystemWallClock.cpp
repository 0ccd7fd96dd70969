/*
 * Reads UTC from the system clock, and the zone offset from the given value or else from the C
 * library's local time.
 */
#include "platform/core/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemWallClock::UtcNowMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemWallClock::ZoneOffsetSeconds() const {
  if (zone_offset_seconds_) {
    return *zone_offset_seconds_;
  }
  // Looked up for the present moment on each call, since daylight saving changes the offset.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace platform
