#pragma once

#include <string_view>

#include "framework/DateTime.h"

namespace escape {

// The daily resets of the offer records: whether a local time falls on a later day than a stored
// "yyyyMMddHHmmss" refresh time. Days are counted by TimeTool::TotalDays. A clock set back to an earlier day
// is no new day, so a reset is never repeated by moving the clock back and forth.
class LocalDayChange {
 public:
  // True when the stored time is empty, or does not parse (logged), or lies on a day before now's.
  static bool IsNewDay(std::string_view last_refresh_time, const DateTime& now);
};

}  // namespace escape
