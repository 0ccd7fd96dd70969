/*
 * Does date arithmetic on milliseconds since 1970 and turns the result back into a DateTime of the
 * same kind as the input.
 */
#include "meta/activity/ActivityCalendar.h"

namespace escape::ActivityCalendar {
namespace {

constexpr std::int64_t kMillisecondsPerDay = DateTime::kMillisecondsPerDay;
constexpr int kThursday = 4;  // 1970-01-01

// Rounds down where plain division rounds toward zero: one millisecond before 1970 falls in day
// -1, not day 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

DateTime FromMilliseconds(std::int64_t milliseconds, const DateTime& like) {
  // A result that DateTime cannot represent gives back the input time unchanged.
  return DateTime::FromMilliseconds(milliseconds, like.Kind()).value_or(like);
}

}  // namespace

DateTime AddSeconds(const DateTime& time, std::int64_t seconds) {
  return FromMilliseconds(time.MillisecondsSince1970() + seconds * DateTime::kMillisecondsPerSecond, time);
}

DateTime Midnight(const DateTime& time) {
  return FromMilliseconds(FloorDiv(time.MillisecondsSince1970(), kMillisecondsPerDay) * kMillisecondsPerDay,
                          time);
}

int DayOfWeek(const DateTime& time) {
  const std::int64_t days = FloorDiv(time.MillisecondsSince1970(), kMillisecondsPerDay);
  // The second +7 and %7 keep days before 1970 in range: day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((days + kThursday) % 7 + 7) % 7);
}

int DayOfYear(const DateTime& time) {
  const auto new_year = DateTime::FromCalendar(time.Year(), 1, 1, 0, 0, 0, 0, time.Kind());
  if (!new_year) {
    return 1;
  }
  // The added 1 makes January 1 day 1.
  return static_cast<int>(FloorDiv(time.MillisecondsSince1970() - new_year->MillisecondsSince1970(),
                                   kMillisecondsPerDay)) +
         1;
}

std::int64_t SecondsBetween(const DateTime& a, const DateTime& b) {
  return (b.MillisecondsSince1970() - a.MillisecondsSince1970()) / DateTime::kMillisecondsPerSecond;
}

}  // namespace escape::ActivityCalendar
