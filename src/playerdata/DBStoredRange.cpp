#include "playerdata/DBStoredRange.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace escape {

int DBStoredRange::Clamp(std::string_view key, int value, int min, int max) {
  const int clamped = std::clamp(value, min, max);
  if (clamped != value) {
    platform::Log::Warning("record field ", key, ": the stored value ", value, " lies outside [", min, ", ",
                           max, "]; ", clamped, " is used");
  }
  return clamped;
}

}  // namespace escape
