#pragma once

#include <cstdint>

namespace platform {

// Calendar time: UTC and the local reading, both in milliseconds since 1970-01-01T00:00:00Z.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t UtcNowMilliseconds() const = 0;
  // Local time minus UTC.
  virtual std::int32_t ZoneOffsetSeconds() const = 0;
  std::int64_t LocalNowMilliseconds() const {
    return UtcNowMilliseconds() + static_cast<std::int64_t>(ZoneOffsetSeconds()) * 1000;
  }
};

}  // namespace platform
