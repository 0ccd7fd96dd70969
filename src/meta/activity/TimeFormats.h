#pragma once

#include "meta/activity/IParseTime.h"

namespace escape {

// Weekly windows opening at the row's hour on the listed weekdays (1 Monday ... 7 Sunday of the week that
// runs Monday to Sunday; 0 the Sunday before it).
class TimeFormatOne : public IParseTime {
 public:
  TimeData Parse(ITime& time, const CfgActivityDateTime& config) const override;

 protected:
  // The weekly search with the window opening this many hours after midnight.
  static TimeData ParseWeekly(ITime& time, const CfgActivityDateTime& config, int hour);
};

// Cyclic windows of Duration seconds followed by CoolingTime seconds, from FirstStartTime.
class TimeFormatTwo final : public IParseTime {
 public:
  TimeData Parse(ITime& time, const CfgActivityDateTime& config) const override;
};

// Weekly windows as TimeFormatOne, opening at midnight.
class TimeFormatThree final : public TimeFormatOne {
 public:
  TimeData Parse(ITime& time, const CfgActivityDateTime& config) const override;
};

}  // namespace escape
