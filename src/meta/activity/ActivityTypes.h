#pragma once

#include <utility>

#include "framework/DateTime.h"
#include "framework/EventBase.h"

namespace escape {

enum class ActivityType { None = 0, HomeBattlePass = 1, WinStreakRank = 2 };

// The type's name, as the log lines give it.
const char* ActivityTypeName(ActivityType type);

// Bits of ActivityData::State.
enum class ActivityState { None = 0, Activated = 1, Start = 2, Preview = 4, Ending = 8, Ended = 16 };

enum class ActivityTimeFormat { None = 0, FormatOne = 1, FormatTwo = 2, FormatThree = 3 };

// A time parser's answer: the window found for the clock's now.
struct TimeData {
  bool GetTimeSucc = false;
  DateTime StartTime;
  DateTime EndTime;
  int CoolingDuration = 0;
  DateTime CoolingEndTime;
  bool IsMeetTimeRange = false;
  int DayOfYear = 0;
};

// An activity's clock: whether it is synchronised, and its local now.
class ITime {
 public:
  virtual ~ITime() = default;
  virtual std::pair<bool, DateTime> GetNowTime() = 0;
};

// Posted when an activity enters a new issue.
class ActivityEnterNewIssueEvent : public EventBase<ActivityType> {};

}  // namespace escape
