#pragma once

#include <string_view>

#include "framework/DateTime.h"

namespace escape {

// The daily resets of the offer records: whether a local time falls on another day than a stored
// "yyyyMMddHHmmss" refresh time. Days are counted by TimeTool::TotalDays.
class LocalDayChange {
public:
  // True when the stored time is empty, or does not parse (logged), or lies on another day than now.
  static bool IsNewDay(std::string_view last_refresh_time, const DateTime& now);
};

}  // namespace escape
