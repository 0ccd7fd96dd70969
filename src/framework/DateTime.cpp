/*
 * Stores a reading as one count of milliseconds and works out calendar parts on demand with
 * std::chrono. The two factories check their input, so a DateTime they return lies within years 1
 * to 9999. Dates before 1970 are negative counts, so every split into day and time of day rounds
 * down, not toward zero. No time zone is applied anywhere; the kind is only stored.
 */
#include "framework/DateTime.h"

#include <chrono>

namespace escape {

namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// C++ division drops the fraction toward zero, which would put -1 ms on day 0, 1970-01-01.
// Subtracting one for a negative value with a remainder gives day -1, 1969-12-31. The divisor must
// be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int64_t DaysSince1970(const year_month_day& date) {
  return sys_days(date).time_since_epoch().count();
}

const std::int64_t kMinMilliseconds =
    DaysSince1970(year(kMinYear) / month(1) / day(1)) * DateTime::kMillisecondsPerDay;
// The start of the day after 9999-12-31, less one millisecond, so the last day counts in full.
const std::int64_t kMaxMilliseconds =
    (DaysSince1970(year(kMaxYear) / month(12) / day(31)) + 1) * DateTime::kMillisecondsPerDay - 1;

year_month_day DateOf(std::int64_t milliseconds) {
  return year_month_day(sys_days(days(FloorDiv(milliseconds, DateTime::kMillisecondsPerDay))));
}

}  // namespace

std::optional<DateTime> DateTime::FromMilliseconds(std::int64_t milliseconds_since_1970, DateTimeKind kind) {
  if (milliseconds_since_1970 < kMinMilliseconds || milliseconds_since_1970 > kMaxMilliseconds) {
    return std::nullopt;
  }
  return DateTime(milliseconds_since_1970, kind);
}

std::optional<DateTime> DateTime::FromCalendar(int year_number, int month_number, int day_number, int hour,
                                               int minute, int second, int millisecond, DateTimeKind kind) {
  // Month and day are checked before the casts below, because a negative number would wrap to a
  // large unsigned one.
  if (year_number < kMinYear || year_number > kMaxYear || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999 || month_number < 1 ||
      month_number > 12 || day_number < 1 || day_number > 31) {
    return std::nullopt;
  }
  const year_month_day date(year(year_number), month(static_cast<unsigned>(month_number)),
                            day(static_cast<unsigned>(day_number)));
  // Catches days that pass the 1 to 31 check but are missing from that month, such as 30 February
  // or 29 February 2023.
  if (!date.ok()) {
    return std::nullopt;
  }
  // 23:59:59.999 gives 86,399,999, one less than a full day, so the time can never spill into the
  // next date.
  const std::int64_t time_of_day =
      ((hour * 60LL + minute) * 60 + second) * kMillisecondsPerSecond + millisecond;
  return DateTime(DaysSince1970(date) * kMillisecondsPerDay + time_of_day, kind);
}

int DateTime::Year() const {
  return static_cast<int>(DateOf(milliseconds_).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds_).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds_).day()));
}

std::int64_t DateTime::MillisecondOfDay() const {
  // Always 0 to 86,399,999, also before 1970: for -1 the day is -1, and -1 + 86,400,000 is
  // 86,399,999, read as 23:59:59.999.
  return milliseconds_ - FloorDiv(milliseconds_, kMillisecondsPerDay) * kMillisecondsPerDay;
}

int DateTime::Hour() const {
  return static_cast<int>(MillisecondOfDay() / (3600 * kMillisecondsPerSecond));
}

int DateTime::Minute() const {
  // Division comes first, then the remainder. For 13:45:10 the day holds 49,510,000 ms, which is
  // 825 whole minutes, and 825 % 60 is 45.
  return static_cast<int>(MillisecondOfDay() / (60 * kMillisecondsPerSecond) % 60);
}

int DateTime::Second() const {
  return static_cast<int>(MillisecondOfDay() / kMillisecondsPerSecond % 60);
}

int DateTime::Millisecond() const {
  return static_cast<int>(MillisecondOfDay() % kMillisecondsPerSecond);
}

}  // namespace escape
