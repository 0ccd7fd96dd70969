#include "framework/TimeTool.h"


#include "framework/DateTimeFormat.h"
#include "platform/Log.h"

namespace escape {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// "{0:00}" of the invariant culture: at least two digits, a minus sign in front of negative values.
std::string TwoDigits(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) {
    digits.insert(0, 1, '0');
  }
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

DateTime TimeTool::ZeroUTC() {
  return *DateTime::FromMilliseconds(0, DateTimeKind::Utc);
}

DateTime TimeTool::ZeroLocal() {
  return *DateTime::FromMilliseconds(0, DateTimeKind::Local);
}

std::int64_t TimeTool::TotalSeconds(const DateTime& time) {
  return time.MillisecondsSince1970() / DateTime::kMillisecondsPerSecond;
}

std::int64_t TimeTool::DateTimeToTimeStamp(const DateTime& time) {
  return TotalSeconds(time);
}

std::int64_t TimeTool::TotalDays(const DateTime& time) {
  return time.MillisecondsSince1970() / DateTime::kMillisecondsPerDay;
}

DateTime TimeTool::GetDateTimeBySeconds(std::int64_t seconds) {
  const DateTime first = *DateTime::FromCalendar(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
  const DateTime last = *DateTime::FromCalendar(9999, 12, 31, 23, 59, 59, 0, DateTimeKind::Local);
  if (seconds < TotalSeconds(first) || seconds > TotalSeconds(last)) {
    platform::Log::Error("GetDateTimeBySeconds: ", seconds, " seconds lie outside the calendar");
    return seconds < 0 ? first : last;
  }
  return *DateTime::FromMilliseconds(seconds * DateTime::kMillisecondsPerSecond, DateTimeKind::Local);
}

std::string TimeTool::ToStringDate(const DateTime& time) {
  return DateTimeFormat::Format(time, kDateFormat);
}

std::string TimeTool::ToStringFull(const DateTime& time) {
  return DateTimeFormat::Format(time, kFullFormat);
}

void TimeTool::SecondsToDetailTime(std::int64_t total_seconds, int& days, int& hours, int& minutes, int& seconds) {
  days = static_cast<int>(total_seconds / kSecondsPerDay);
  SecondsToDetailTime(total_seconds % kSecondsPerDay, hours, minutes, seconds);
}

void TimeTool::SecondsToDetailTime(std::int64_t total_seconds, int& hours, int& minutes, int& seconds) {
  hours = static_cast<int>(total_seconds / 3600);
  const std::int64_t rest = total_seconds % 3600;
  minutes = static_cast<int>(rest / 60);
  seconds = static_cast<int>(rest % 60);
}

std::string TimeTool::FormatTimer(int seconds) {
  int hours = 0;
  int minutes = 0;
  int rest = 0;
  SecondsToDetailTime(seconds, hours, minutes, rest);
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace escape
