#pragma once

#include "platform/core/WallClock.h"

#include <optional>

namespace platform {

// The machine's clock. The zone is the system's unless one is given.
class SystemWallClock final : public WallClock {
 public:
  explicit SystemWallClock(std::optional<std::int32_t> zone_offset_seconds = std::nullopt)
      : zone_offset_seconds_(zone_offset_seconds) {}

  std::int64_t UtcNowMilliseconds() const override;
  std::int32_t ZoneOffsetSeconds() const override;

 private:
  std::optional<std::int32_t> zone_offset_seconds_;
};

}  // namespace platform
