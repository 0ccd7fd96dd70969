/*
 * Reads the wall clock, parses and formats dates, and converts between readings and counts of
 * seconds or days. UtcNow and Now take milliseconds from CurrentWallClock and pass them through
 * ReadingOf, which catches values no DateTime can hold. Text goes through DateTimeFormat, and
 * GetDateTimeByString falls back to Now when parsing fails. Durations are split by integer
 * division, the form with days handing its remainder to the form without.
 */
#include "framework/TimeTool.h"

#include <optional>

#include "framework/DateTimeFormat.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SystemWallClock.h"

namespace escape {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// "{0:00}" of the invariant culture: at least two digits, a minus sign in front of negative values.
std::string TwoDigits(std::int64_t value) {
  // The sign is put back after padding, so -5 becomes "-05"; the signed text "-5" already has two
  // characters and would get no zero.
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) {
    digits.insert(0, 1, '0');
  }
  return value < 0 ? "-" + digits : digits;
}

const platform::WallClock& CurrentWallClock() {
  if (const platform::Engine* engine = platform::Engine::Current()) {
    return engine->GetWallClock();
  }
  // Made on the first call without an engine and kept until exit, so the returned reference
  // outlives the call.
  static const platform::SystemWallClock system_clock;
  return system_clock;
}

DateTime ReadingOf(std::int64_t milliseconds, DateTimeKind kind) {
  if (const std::optional<DateTime> reading = DateTime::FromMilliseconds(milliseconds, kind)) {
    return *reading;
  }
  platform::Log::Error("TimeTool: the wall clock reads ", milliseconds, " ms, outside the calendar");
  // The start of 1970 stands in for the unusable reading, with the kind the caller asked for.
  return *DateTime::FromMilliseconds(0, kind);
}

}  // namespace

DateTime TimeTool::UtcNow() {
  return ReadingOf(CurrentWallClock().UtcNowMilliseconds(), DateTimeKind::Utc);
}

DateTime TimeTool::Now() {
  return ReadingOf(CurrentWallClock().LocalNowMilliseconds(), DateTimeKind::Local);
}

DateTime TimeTool::GetDateTimeByString(std::string_view time_info, std::string_view time_type,
                                       bool is_local) {
  const DateTimeKind kind = is_local ? DateTimeKind::Local : DateTimeKind::Unspecified;
  if (const std::optional<DateTime> parsed = DateTimeFormat::Parse(time_info, time_type, kind)) {
    return *parsed;
  }
  platform::Log::Error("时间配置错误 timeInfo：", time_info, " timeType：", time_type);
  // Now is labelled local, so a failed parse gives a local reading even when is_local is false.
  return Now();
}

DateTime TimeTool::ParseFull(const DateTime&, std::string_view time_info, bool is_local) {
  return ParseFull(time_info, is_local);
}

DateTime TimeTool::ParseFull(std::string_view time_info, bool is_local) {
  return GetDateTimeByString(time_info, kFullFormat, is_local);
}

DateTime TimeTool::ZeroUTC() {
  return *DateTime::FromMilliseconds(0, DateTimeKind::Utc);
}

DateTime TimeTool::ZeroLocal() {
  return *DateTime::FromMilliseconds(0, DateTimeKind::Local);
}

std::int64_t TimeTool::TotalSeconds(const DateTime& time) {
  // Milliseconds are dropped toward zero: 1500 ms gives 1, -1500 ms gives -1 and -999 ms gives 0.
  return time.MillisecondsSince1970() / DateTime::kMillisecondsPerSecond;
}

std::int64_t TimeTool::NowSeconds() {
  return TotalSeconds(Now());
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
  // Tested before the multiplication below, which keeps the product within 64 bits and ensures
  // that FromMilliseconds has a value to dereference.
  if (seconds < TotalSeconds(first) || seconds > TotalSeconds(last)) {
    platform::Log::Error("GetDateTimeBySeconds: ", seconds, " seconds lie outside the calendar");
    // 1970 lies inside the calendar, so a negative count that fails the test is too early and a
    // positive one too late.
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

void TimeTool::SecondsToDetailTime(std::int64_t total_seconds, int& days, int& hours, int& minutes,
                                   int& seconds) {
  days = static_cast<int>(total_seconds / kSecondsPerDay);
  // For 200000 seconds days is 2, and the remaining 27200 become 7 hours, 33 minutes and 20
  // seconds.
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
  // Two digits are a minimum, so long timers widen the text: 360000 seconds show as 100:00:00.
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace escape
