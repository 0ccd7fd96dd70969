/*
 * Decides on a daily reset by comparing whole-day numbers, so the time of day plays no part.
 */
#include "playerdata/LocalDayChange.h"

#include <optional>

#include "framework/DateTimeFormat.h"
#include "framework/TimeTool.h"
#include "platform/core/Log.h"

namespace escape {

bool LocalDayChange::IsNewDay(std::string_view last_refresh_time, const DateTime& now) {
  if (last_refresh_time.empty()) {
    return true;
  }
  const std::optional<DateTime> last =
      DateTimeFormat::Parse(last_refresh_time, TimeTool::kFullFormat, DateTimeKind::Local);
  if (!last) {
    platform::Log::Warning("daily refresh time \"", last_refresh_time, "\" is not ", TimeTool::kFullFormat,
                           "; the day counts as new");
    return true;
  }
  // Going from 20240131235959 to 20240201000001 is a new day after two seconds, while a later hour
  // of the same day is not.
  return TimeTool::TotalDays(now) > TimeTool::TotalDays(*last);
}

}  // namespace escape
