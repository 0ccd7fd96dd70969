/*
 * Bounds stored numbers and their sums, so that out-of-range input yields the nearest limit.
 */
#include "playerdata/DBStoredRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"

namespace escape {

// Needs min <= max, as std::clamp does. With the range 0 to 99, 120 gives 99 and a warning.
int DBStoredRange::Clamp(std::string_view key, int value, int min, int max) {
  const int clamped = std::clamp(value, min, max);
  if (clamped != value) {
    platform::Log::Warning("record field ", key, ": the stored value ", value, " lies outside [", min, ", ",
                           max, "]; ", clamped, " is used");
  }
  return clamped;
}

int DBStoredRange::SaturatedSum(int a, int b) {
  // Widened before adding: 2147483647 + 1 becomes 2147483648 here, then is cut back to 2147483647.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace escape
