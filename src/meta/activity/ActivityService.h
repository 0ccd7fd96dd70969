#pragma once

#include <string>

#include "framework/ActivityConfigRecords.h"
#include "framework/BattlePassData.h"
#include "meta/activity/ActivityTypes.h"

namespace escape {

class ActivityGroup;

// One activity's place in its group: its state bits, its stored data and its state machine.
class ActivityService {
 public:
  ActivityService(ActivityType type, CfgActivityInformation config, ActivityGroup& group);

  ActivityType Type() const { return type_; }
  const CfgActivityInformation& Config() const { return config_; }

  // The stored data, read afresh each time; refreshed first when is_update. Null for a type without storage.
  ActivityData* GetData(bool is_update);
  bool IsHasActivityState(int state, bool is_update);
  // External callers may not touch the scheduler's own bits 1 to 16.
  void AddActivityState(int state, bool is_save, bool is_external);
  void RemoveActivityState(int state, bool is_save, bool is_external);
  // Every state above Activated keeps the Activated bit: Ending is stored as 9, Ended as 17.
  void SetActivityState(int state, bool is_save);
  bool IsMeetActivateCondition() const;
  void ClearData();
  void SaveData();
  void UpdateState();

  // A stored "yyyyMMddHHmmss" text as local time; one that does not parse gives the device's now.
  static DateTime GetDateTime(const std::string& time);

 private:
  bool IsStateRefused(int state, bool is_external, const char* operation) const;
  bool Has(ActivityState state) { return IsHasActivityState(static_cast<int>(state), false); }
  void EnterNewIssue(const TimeData& time, const ActivityData& previous);
  void Retire();

  ActivityType type_;
  CfgActivityInformation config_;
  ActivityGroup& group_;
};

}  // namespace escape
