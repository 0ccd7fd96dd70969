#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "framework/ActivityConfigRecords.h"
#include "framework/BattlePassData.h"
#include "meta/activity/ActivityTypes.h"

namespace escape {

class ActivityService;

// A timed activity as the scheduler drives it. Its service is assigned by the group that schedules it and
// may be null while no group does.
class ActivityBase : public ITime {
 public:
  ActivityBase() = default;
  ActivityBase(const ActivityBase&) = delete;
  ActivityBase& operator=(const ActivityBase&) = delete;

  // Whole seconds from the later of now and the issue's start to its end; never below 0.
  virtual std::int64_t GetRemainingTime();
  // Whether the activity is done with its issue (all rewards taken, say).
  virtual bool ActivityEnded() = 0;
  // last_issue_data is the whole stored record of the issue left, as the activity's own data type.
  virtual void OnEnterNewIssue(const ActivityData& last_issue_data);
  virtual void OnAnotherDay();
  // By default the device's local clock, always synchronised.
  std::pair<bool, DateTime> GetNowTime() override;

  const CfgActivityInformation& Config() const;
  void SetActivityService(ActivityService* service) { service_ = service; }
  ActivityService* Service() const { return service_; }

  // The activity's stored data as its own record type; null without a service or storage.
  template <typename T>
  T* GetData(bool is_update) {
    return static_cast<T*>(ServiceData(is_update));
  }
  bool IsHasActivityState(ActivityState state, bool is_update);
  // Tested in order, each refreshing when is_update; stops at the first state had.
  bool IsAnyActivityState(bool is_update, std::initializer_list<ActivityState> states);
  // Start is had (refreshing when is_update) and Preview is not.
  bool IsStartedState(bool is_update);
  void SaveData();

  // Whole seconds from 1970-01-01 00:00 to the wall-clock reading.
  static std::int64_t GetTimeStamp(const DateTime& time);

 protected:
  ~ActivityBase() override = default;

 private:
  ActivityData* ServiceData(bool is_update);

  ActivityService* service_ = nullptr;
};

// An activity and the clock it is scheduled by.
struct ActivityAndTime {
  ActivityBase* Activity = nullptr;
  ITime* Time = nullptr;

  static ActivityAndTime Create(ActivityBase& activity, ITime& time) { return {&activity, &time}; }
};

}  // namespace escape
