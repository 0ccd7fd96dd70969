/*
 * Declares the group that owns one service per listed activity and answers their time and lookup
 * queries. The activities, clocks and parser are borrowed and must outlive it.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ActivityConfigRecords.h"
#include "framework/OrderedIntMap.h"
#include "meta/activity/ActivityBase.h"
#include "meta/activity/ActivityService.h"
#include "meta/activity/IParseTime.h"

namespace escape {

using ActivityParsers = std::map<ActivityTimeFormat, std::unique_ptr<IParseTime>>;

// The activities of one central row that take turns on one schedule.
class ActivityGroup {
 public:
  // Hands every member its service and activates the first one due.
  ActivityGroup(const CfgActivityCentral& row, const ActivityParsers& parsers,
                std::map<ActivityType, ActivityAndTime> members,
                const OrderedIntMap<CfgActivityInformation>& information,
                const OrderedIntMap<CfgActivityDateTime>& date_times);
  // Services are built with a reference to their group, so it must stay at one address.
  ActivityGroup(const ActivityGroup&) = delete;
  ActivityGroup& operator=(const ActivityGroup&) = delete;

  // GetTime, once a parser is set, and GetNowTime throw for a type outside the group, whereas
  // GetActivity and GetService return null.
  TimeData GetTime(ActivityType type);
  std::pair<bool, DateTime> GetNowTime(ActivityType type);
  ActivityBase* GetActivity(ActivityType type) const;
  ActivityService* GetService(ActivityType type) const;

  void ActivateNextActivity();
  void UpdateState();

 private:
  std::map<ActivityType, ActivityAndTime> activities_;
  CfgActivityDateTime time_config_;
  const IParseTime* parse_time_ = nullptr;
  // In the row's order, which is also the turn order.
  std::vector<std::unique_ptr<ActivityService>> services_;
  // Working list, refilled by ActivateNextActivity whenever it runs with services present.
  std::vector<ActivityType> can_activated_types_;
};

}  // namespace escape
