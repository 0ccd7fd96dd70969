#pragma once

#include "platform/core/WallClock.h"

namespace platform {

class Clock;

// A calendar clock for tests and headless runs. When it follows a frame clock, it moves with that clock's
// real time, so timers keyed to UTC advance as frames are stepped; otherwise it only moves when told.
class ManualWallClock final : public WallClock {
 public:
  // 2026-01-01T00:00:00Z.
  static constexpr std::int64_t kDefaultStartUtcMilliseconds = 1767225600000;

  explicit ManualWallClock(std::int64_t start_utc_milliseconds = kDefaultStartUtcMilliseconds,
                           std::int32_t zone_offset_seconds = 0, const Clock* follows = nullptr);

  std::int64_t UtcNowMilliseconds() const override;
  std::int32_t ZoneOffsetSeconds() const override { return zone_offset_seconds_; }

  void SetUtcNowMilliseconds(std::int64_t utc_milliseconds);
  void AdvanceMilliseconds(std::int64_t milliseconds) { offset_milliseconds_ += milliseconds; }
  void SetZoneOffsetSeconds(std::int32_t seconds) { zone_offset_seconds_ = seconds; }
  // Null stops following.
  void Follow(const Clock* clock);

 private:
  std::int64_t FollowedMilliseconds() const;

  std::int64_t offset_milliseconds_;
  std::int32_t zone_offset_seconds_;
  const Clock* follows_;
};

}  // namespace platform
