#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateTime.h"

namespace escape {

// Date and time conversions shared by every dated feature. Every count is taken on the reading it is given;
// nothing converts between time zones. Divisions truncate toward zero, so negative counts give negative
// parts.
class TimeTool {
 public:
  static constexpr std::string_view kDateFormat = "yyyyMMdd";
  static constexpr std::string_view kFullFormat = "yyyyMMddHHmmss";

  static DateTime ZeroUTC();
  static DateTime ZeroLocal();

  // The running engine's wall clock, or the machine's when no engine runs.
  static DateTime UtcNow();
  static DateTime Now();

  // Whole seconds from 1970-01-01 00:00:00 to the reading: Unix time of a UTC reading, local wall-clock
  // seconds of a local one.
  static std::int64_t TotalSeconds(const DateTime& time);
  // TotalSeconds of Now().
  static std::int64_t NowSeconds();
  static std::int64_t DateTimeToTimeStamp(const DateTime& time);
  static std::int64_t TotalDays(const DateTime& time);
  // 1970-01-01 00:00:00 plus the seconds, labelled local; a count beyond the calendar is logged and clamped.
  static DateTime GetDateTimeBySeconds(std::int64_t seconds);

  // The reading written in time_info, parsed exactly by the format, labelled local when is_local and else
  // unspecified. A text that does not match is logged and answered with the current local time; callers that
  // must tell a broken text from a real one use DateTimeFormat::Parse.
  static DateTime GetDateTimeByString(std::string_view time_info, std::string_view time_type, bool is_local);
  // GetDateTimeByString with "yyyyMMddHHmmss"; the first form's date-time argument is not used.
  static DateTime ParseFull(const DateTime& ignored, std::string_view time_info, bool is_local);
  static DateTime ParseFull(std::string_view time_info, bool is_local);

  static std::string ToStringDate(const DateTime& time);
  static std::string ToStringFull(const DateTime& time);

  static void SecondsToDetailTime(std::int64_t total_seconds, int& days, int& hours, int& minutes,
                                  int& seconds);
  // Every full hour goes into hours, which do not wrap at 24.
  static void SecondsToDetailTime(std::int64_t total_seconds, int& hours, int& minutes, int& seconds);
  // "HH:mm:ss" with hours not wrapped: 90061 shows as 25:01:01.
  static std::string FormatTimer(int seconds);
};

}  // namespace escape
