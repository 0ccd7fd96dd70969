/*
 * Works out which time window an activity is in at its clock's now. Each parser starts from an
 * answer with both flags false; a synchronised clock sets GetTimeSucc, and IsMeetTimeRange becomes
 * true only when now lies inside a window, whose end is excluded. The weekly formats share one
 * search over the listed days, while the cyclic format finds its window by division.
 */
#include "meta/activity/TimeFormats.h"

#include <algorithm>
#include <cstdint>

#include "framework/TimeTool.h"
#include "meta/activity/ActivityCalendar.h"

namespace escape {
namespace {

constexpr int kSunday = 0;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

TimeData NotSynchronised(const DateTime& now) {
  TimeData data;
  data.StartTime = data.EndTime = data.CoolingEndTime = now;
  return data;
}

}  // namespace

TimeData TimeFormatOne::Parse(ITime& time, const CfgActivityDateTime& config) const {
  return ParseWeekly(time, config, config.Hour);
}

TimeData TimeFormatThree::Parse(ITime& time, const CfgActivityDateTime& config) const {
  return ParseWeekly(time, config, 0);
}

TimeData TimeFormatOne::ParseWeekly(ITime& time, const CfgActivityDateTime& config, int hour) {
  const auto [synchronised, now] = time.GetNowTime();
  TimeData data = NotSynchronised(now);
  if (!synchronised) {
    return data;
  }
  data.GetTimeSucc = true;
  const DateTime today = ActivityCalendar::Midnight(now);
  const int weekday = ActivityCalendar::DayOfWeek(now);
  for (const int day : config.Weeks) {
    // On a Sunday, day 1 must give the Monday six days ago, (1 - 7) days and not (1 - 0). On a
    // Wednesday, day 0 gives (0 - 3), the Sunday before.
    const int today_number = (weekday == kSunday && day != kSunday) ? 7 : weekday;
    const DateTime start =
        ActivityCalendar::AddSeconds(today, (day - today_number) * kSecondsPerDay + hour * kSecondsPerHour);
    const DateTime end = ActivityCalendar::AddSeconds(start, config.Duration);
    // The first listed day whose window holds now wins, so the order of Weeks matters where
    // windows overlap.
    if (start <= now && now < end) {
      data.StartTime = start;
      data.EndTime = end;
      data.IsMeetTimeRange = true;
      data.DayOfYear = ActivityCalendar::DayOfYear(now);
      return data;
    }
  }
  return data;
}

TimeData TimeFormatTwo::Parse(ITime& time, const CfgActivityDateTime& config) const {
  const auto [synchronised, now] = time.GetNowTime();
  TimeData data = NotSynchronised(now);
  if (!synchronised) {
    return data;
  }
  data.GetTimeSucc = true;
  const DateTime first = TimeTool::ParseFull(config.FirstStartTime, true);
  const int cooling = std::max(config.CoolingTime, 0);
  const std::int64_t period = static_cast<std::int64_t>(config.Duration) + cooling;
  // Before FirstStartTime elapsed is held at 0, which gives the first window with IsMeetTimeRange
  // false. With Duration 100, CoolingTime 20 and now 250 seconds in, the period is 120 and two
  // have passed: the window runs from 240 to 340 and cooling to 360.
  const std::int64_t elapsed = std::max<std::int64_t>(0, ActivityCalendar::SecondsBetween(first, now));
  const auto periods = period > 0 ? static_cast<std::int32_t>(elapsed / period) : 0;
  // The offset wraps at 32 bits, as the schedule tables have always been read.
  const auto offset =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(period) * static_cast<std::uint32_t>(periods));
  data.StartTime = ActivityCalendar::AddSeconds(first, offset);
  data.EndTime = ActivityCalendar::AddSeconds(data.StartTime, config.Duration);
  data.CoolingEndTime = ActivityCalendar::AddSeconds(data.StartTime, period);
  data.CoolingDuration = cooling;
  data.IsMeetTimeRange = data.StartTime <= now && now < data.EndTime;
  data.DayOfYear = ActivityCalendar::DayOfYear(now);
  return data;
}

}  // namespace escape
