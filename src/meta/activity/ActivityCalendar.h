#pragma once

#include <cstdint>

#include "framework/DateTime.h"

namespace escape {

// Calendar arithmetic on local wall-clock readings that the schedules need.
namespace ActivityCalendar {

DateTime AddSeconds(const DateTime& time, std::int64_t seconds);
DateTime Midnight(const DateTime& time);
// Sunday 0 to Saturday 6.
int DayOfWeek(const DateTime& time);
// 1 to 366.
int DayOfYear(const DateTime& time);
// Whole seconds from a to b, truncated toward zero.
std::int64_t SecondsBetween(const DateTime& a, const DateTime& b);

}  // namespace ActivityCalendar

}  // namespace escape
