/*
 * Checks calendar arithmetic, text formats and exact parsing, mostly through tables of inputs and
 * expected results. DateTime holds a calendar reading with a kind label, TimeTool converts it to
 * and from seconds, days and text, and DateTimeFormat parses text against a pattern. Times before
 * 1970, negative durations and values beyond the calendar get their own cases, since rounding and
 * sign matter there. No engine or wall clock is involved, so the results do not depend on when or
 * where the tests run.
 */
#include "framework/DateTimeFormat.h"
#include "framework/TimeTool.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace escape {
namespace {

// The arguments must form a real date, because the optional result is unwrapped at once.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
            DateTimeKind kind = DateTimeKind::Unspecified) {
  return *DateTime::FromCalendar(year, month, day, hour, minute, second, millisecond, kind);
}

TEST(TimeToolTest, TotalSecondsAndDaysTruncateTowardZero) {
  struct Case {
    DateTime time;
    std::int64_t seconds;
    std::int64_t days;
  };
  // Half a second before 1970 is -0.5 s and gives 0, where rounding down would give -1. Likewise
  // -129600 s is -1.5 days and gives -1. The Local row is counted like any other: 1767225600 +
  // 86399 = 1767311999, with no time zone offset applied.
  const std::vector<Case> cases = {
      {TimeTool::ZeroUTC(), 0, 0},
      {TimeTool::ZeroLocal(), 0, 0},
      {At(1969, 12, 31, 23, 59, 59, 500), 0, 0},
      {At(1969, 12, 31, 23, 59, 59), -1, 0},
      {At(1969, 12, 30, 12), -129600, -1},
      {At(2026, 1, 1), 1767225600, 20454},
      {At(2026, 1, 1, 23, 59, 59, 999, DateTimeKind::Local), 1767311999, 20454},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TimeTool::ToStringFull(c.time));
    EXPECT_EQ(TimeTool::TotalSeconds(c.time), c.seconds);
    EXPECT_EQ(TimeTool::DateTimeToTimeStamp(c.time), c.seconds);
    EXPECT_EQ(TimeTool::TotalDays(c.time), c.days);
  }
}

TEST(TimeToolTest, SecondsBackToALocalReading) {
  // 3661 s is one hour, one minute and one second, so the reading is 01:01:01. The result is
  // labelled Local, but the digits are not shifted.
  const DateTime time = TimeTool::GetDateTimeBySeconds(1767225600 + 3661);
  EXPECT_EQ(time.Kind(), DateTimeKind::Local);
  EXPECT_EQ(TimeTool::ToStringFull(time), "20260101010101");
  EXPECT_EQ(TimeTool::TotalSeconds(TimeTool::GetDateTimeBySeconds(-1)), -1);

  platform::ScopedLogCapture capture;
  // Seconds beyond the calendar are clamped to its last or first second and reported in the log,
  // rather than wrapping around.
  EXPECT_EQ(TimeTool::ToStringFull(TimeTool::GetDateTimeBySeconds(INT64_MAX)), "99991231235959");
  EXPECT_EQ(TimeTool::ToStringFull(TimeTool::GetDateTimeBySeconds(INT64_MIN)), "00010101000000");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "outside the calendar"));
}

TEST(TimeToolTest, TextsArePaddedAndRoundTrip) {
  const DateTime time = At(2026, 3, 4, 5, 6, 7);
  EXPECT_EQ(TimeTool::ToStringDate(time), "20260304");
  EXPECT_EQ(TimeTool::ToStringFull(time), "20260304050607");
  // Years below 1000 are padded to four digits, which keeps the text at a fixed width for parsing.
  EXPECT_EQ(TimeTool::ToStringFull(At(987, 1, 1)), "09870101000000");
  const auto parsed =
      DateTimeFormat::Parse(TimeTool::ToStringFull(time), TimeTool::kFullFormat, DateTimeKind::Local);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, time);
  // Equality ignores the kind label, so the label needs a check of its own.
  EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
}

TEST(TimeToolTest, ExactParseAcceptsOnlyMatchingTextsOfRealDates) {
  struct Case {
    const char* text;
    const char* format;
    bool valid;
  };
  // The text must fit the pattern in length and separators, and its fields must name a real
  // moment. February 29 exists in 2024 but not in 2023; month 13, day 0, year 0, hour 24 and
  // second 60 are refused. In "2026+1-02" the plus sign is not accepted as part of a number.
  const std::vector<Case> cases = {
      {"20240229", "yyyyMMdd", true},
      {"20230229", "yyyyMMdd", false},
      {"20261301", "yyyyMMdd", false},
      {"20260100", "yyyyMMdd", false},
      {"00000101", "yyyyMMdd", false},
      {"2026010", "yyyyMMdd", false},
      {"202601011", "yyyyMMdd", false},
      {"2026-01-01", "yyyyMMdd", false},
      {"20260101240000", "yyyyMMddHHmmss", false},
      {"20260101235960", "yyyyMMddHHmmss", false},
      {"20260101235959", "yyyyMMddHHmmss", true},
      {"2026-01-02 03:04:05", "yyyy-MM-dd HH:mm:ss", true},
      {"2026/01/02 03:04:05", "yyyy/MM/dd HH:mm:ss", true},
      {"2026/01/02 03-04-05", "yyyy/MM/dd HH:mm:ss", false},
      {"2026+1-02", "yyyy-MM-dd", false},
      {"", "yyyyMMdd", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeFormat::Parse(c.text, c.format, DateTimeKind::Unspecified).has_value(), c.valid)
        << c.text << " as " << c.format;
  }
  EXPECT_EQ(TimeTool::ToStringFull(
                *DateTimeFormat::Parse("2026-01-02 03:04:05", "yyyy-MM-dd HH:mm:ss", DateTimeKind::Utc)),
            "20260102030405");
}

TEST(TimeToolTest, DetailSplitsWithAndWithoutDays) {
  struct Case {
    std::int64_t total;
    std::vector<int> with_days;
    std::vector<int> without_days;
  };
  // 90061 is 86400 + 3600 + 60 + 1, so every part is 1; without days the day folds into the hours,
  // 24 + 1 = 25. For a negative total each nonzero part carries the sign.
  const std::vector<Case> cases = {
      {0, {0, 0, 0, 0}, {0, 0, 0}},
      {90061, {1, 1, 1, 1}, {25, 1, 1}},
      {86399, {0, 23, 59, 59}, {23, 59, 59}},
      {-90061, {-1, -1, -1, -1}, {-25, -1, -1}},
  };
  for (const Case& c : cases) {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    TimeTool::SecondsToDetailTime(c.total, days, hours, minutes, seconds);
    EXPECT_EQ((std::vector<int>{days, hours, minutes, seconds}), c.with_days) << c.total;
    TimeTool::SecondsToDetailTime(c.total, hours, minutes, seconds);
    EXPECT_EQ((std::vector<int>{hours, minutes, seconds}), c.without_days) << c.total;
  }
}

TEST(TimeToolTest, TimerTexts) {
  // Hours are not wrapped into days and may grow past two digits: 360000 s is 100 hours. At -61
  // the minutes and seconds are both -1, and the sign is written in front of the two padded
  // digits.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00:00:00"}, {3599, "00:59:59"}, {90061, "25:01:01"}, {360000, "100:00:00"}, {-61, "00:-01:-01"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(TimeTool::FormatTimer(seconds), text) << seconds;
  }
}

TEST(DateTimeTest, CalendarFieldsOnBothSidesOfTheEpoch) {
  const DateTime before = At(1969, 12, 31, 23, 59, 58, 250);
  // The moment is two seconds before 1970 plus 250 ms, so -2000 + 250 = -1750. The fields must
  // still come out positive, as second 58 and millisecond 250, not as negative remainders.
  EXPECT_EQ(before.MillisecondsSince1970(), -1750);
  EXPECT_EQ((std::vector<int>{before.Year(), before.Month(), before.Day(), before.Hour(), before.Minute(),
                              before.Second(), before.Millisecond()}),
            (std::vector<int>{1969, 12, 31, 23, 59, 58, 250}));
  // Year 10000 and a millisecond count past the calendar give an empty result, unlike
  // GetDateTimeBySeconds, which clamps.
  EXPECT_FALSE(DateTime::FromCalendar(10000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).has_value());
  EXPECT_FALSE(DateTime::FromMilliseconds(INT64_MAX, DateTimeKind::Utc).has_value());
  // The label does not change the reading.
  EXPECT_EQ(At(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), At(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));
}

}  // namespace
}  // namespace escape
