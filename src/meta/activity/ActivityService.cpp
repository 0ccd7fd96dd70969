/*
 * Moves one activity through its issues by means of the bits in its stored record. UpdateState
 * drives it: an activated record waits for a time window, enters an issue with Start and perhaps
 * Preview, passes to Ending and Ended, and is then retired so that the group can activate the next
 * one. The other methods read or change that same record, fetched through ActivityManager. Times
 * come from the group, and a clock that is not synchronised leaves a time-based step waiting for a
 * later call.
 */
#include "meta/activity/ActivityService.h"

#include "framework/EventSender.h"
#include "framework/TimeTool.h"
#include "meta/activity/ActivityCalendar.h"
#include "meta/activity/ActivityGroup.h"
#include "meta/activity/ActivityManager.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

constexpr int kSchedulerBits[] = {1, 2, 4, 8, 16};

int Bit(ActivityState state) {
  return static_cast<int>(state);
}

int PlayerLevel() {
  return DB::GameUser().GetCurrentLevel();
}

}  // namespace

ActivityService::ActivityService(ActivityType type, CfgActivityInformation config, ActivityGroup& group)
    : type_(type), config_(std::move(config)), group_(group) {}

ActivityData* ActivityService::GetData(bool is_update) {
  if (is_update) {
    group_.UpdateState();
  }
  return ActivityManager::Instance().GetData(type_);
}

bool ActivityService::IsHasActivityState(int state, bool is_update) {
  const ActivityData* data = GetData(is_update);
  return data != nullptr && (data->State & state) != 0;
}

bool ActivityService::IsStateRefused(int state, bool is_external, const char* operation) const {
  bool refused = state <= 0;
  if (is_external) {
    for (const int bit : kSchedulerBits) {
      refused = refused || state == bit;
    }
  }
  if (refused) {
    platform::Log::Error(operation, " activity state error: Type:", ActivityTypeName(type_),
                         "  State:", state);
  }
  return refused;
}

void ActivityService::AddActivityState(int state, bool is_save, bool is_external) {
  if (IsStateRefused(state, is_external, "add")) {
    return;
  }
  ActivityData* data = GetData(false);
  // The bit is added only when it is clear, so adding Start again to 3 leaves 3 and does not carry
  // into the next bit.
  if (data != nullptr && (data->State & state) == 0) {
    data->State += state;
    if (is_save) {
      SaveData();
    }
  }
}

void ActivityService::RemoveActivityState(int state, bool is_save, bool is_external) {
  if (IsStateRefused(state, is_external, "remove")) {
    return;
  }
  ActivityData* data = GetData(false);
  if (data != nullptr && (data->State & state) != 0) {
    data->State -= state;
    if (is_save) {
      SaveData();
    }
  }
}

void ActivityService::SetActivityState(int state, bool is_save) {
  ActivityData* data = GetData(false);
  if (data == nullptr) {
    return;
  }
  // The whole value is replaced: going to Ending drops Start and Preview, which keeps the Start
  // step of UpdateState from running again.
  data->State = static_cast<unsigned>(state) > 1u ? state + Bit(ActivityState::Activated) : state;
  if (is_save) {
    SaveData();
  }
}

bool ActivityService::IsMeetActivateCondition() const {
  return PlayerLevel() >= (config_.PreviewUnlockLevel > 0 ? config_.PreviewUnlockLevel : config_.UnlockLevel);
}

void ActivityService::ClearData() {
  ActivityManager::Instance().ClearData(type_);
}
void ActivityService::SaveData() {
  ActivityManager::Instance().SaveData(type_);
}

DateTime ActivityService::GetDateTime(const std::string& time) {
  return TimeTool::GetDateTimeByString(time, TimeTool::kFullFormat, true);
}

// The emptied state is saved before the group is asked for a successor; without the Activated bit
// UpdateState returns at once.
void ActivityService::Retire() {
  SetActivityState(Bit(ActivityState::None), true);
  group_.ActivateNextActivity();
}

void ActivityService::UpdateState() {
  if (!Has(ActivityState::Activated)) {
    return;
  }
  ActivityBase* activity = group_.GetActivity(type_);
  while (true) {
    ActivityData* data = GetData(false);
    if (data == nullptr || activity == nullptr) {
      return;
    }
    if (!data->IsLastActivated) {
      data->IsLastActivated = true;
      SaveData();
    }
    if (config_.IsOpen != 1) {
      Retire();
      return;
    }
    // Ending can last past EndTime, until the activity says it has ended. Control then runs on
    // into the Ended step below within the same call.
    if (Has(ActivityState::Ending)) {
      if (!activity->ActivityEnded()) {
        return;
      }
      SetActivityState(Bit(ActivityState::Ended), true);
    }
    if (Has(ActivityState::Ended)) {
      if (!data->CoolingEndTime.empty()) {
        const auto [synchronised, now] = group_.GetNowTime(type_);
        if (!synchronised) {
          return;
        }
        if (now >= GetDateTime(data->EndTime) && now < GetDateTime(data->CoolingEndTime)) {
          return;
        }
      }
      Retire();
      return;
    }
    if (Has(ActivityState::Start)) {
      if (PlayerLevel() >= config_.UnlockLevel && Has(ActivityState::Preview)) {
        RemoveActivityState(Bit(ActivityState::Preview), true, false);
      }
      const auto [synchronised, now] = group_.GetNowTime(type_);
      if (!synchronised) {
        return;
      }
      // The window is half open: now equal to EndTime already closes it, and so does a clock set
      // back before StartTime. The continue lets the Ending step run in this same call.
      if (now >= GetDateTime(data->EndTime) || now < GetDateTime(data->StartTime)) {
        SetActivityState(Bit(ActivityState::Ending), true);
        continue;
      }
      if (activity->ActivityEnded()) {
        if (!data->CoolingEndTime.empty()) {
          data->CoolingEndTime =
              TimeTool::ToStringFull(ActivityCalendar::AddSeconds(now, data->CoolingDuration));
        }
        SetActivityState(Bit(ActivityState::Ended), true);
        continue;
      }
      const int today = ActivityCalendar::DayOfYear(now);
      // The day is stored before the hook runs, and the test is for a difference, so a gap of
      // several days gives one OnAnotherDay call.
      if (data->CurrentDayOfYear != today) {
        data->CurrentDayOfYear = today;
        SaveData();
        activity->OnAnotherDay();
      }
      return;
    }
    const TimeData time = group_.GetTime(type_);
    if (!time.GetTimeSucc) {
      return;
    }
    const int level = PlayerLevel();
    // With UnlockLevel 20 and PreviewUnlockLevel 10, a player at level 12 gets in and
    // EnterNewIssue adds the Preview bit; with PreviewUnlockLevel 0, level 20 is needed.
    const bool level_met = level >= config_.UnlockLevel ||
                           (config_.PreviewUnlockLevel > 0 && level >= config_.PreviewUnlockLevel);
    if (!level_met || !time.IsMeetTimeRange) {
      return;
    }
    const std::string issue =
        TimeTool::ToStringFull(time.StartTime) + "_" + TimeTool::ToStringFull(time.EndTime);
    if (issue == data->Issues) {
      return;  // an issue is never entered twice
    }
    // The copy must be taken first, because EnterNewIssue clears the record before it hands the
    // old data to the hook.
    const std::shared_ptr<const ActivityData> previous = ActivityManager::Instance().CopyData(type_);
    EnterNewIssue(time, *previous);
    return;
  }
}

// The bits are set without saving, so that one SaveData stores the complete issue; on an emptied
// record they add up to 3, or 7 with Preview. The hook runs after that save and has to save its
// own changes.
void ActivityService::EnterNewIssue(const TimeData& time, const ActivityData& previous) {
  ClearData();
  AddActivityState(Bit(ActivityState::Activated), false, false);
  AddActivityState(Bit(ActivityState::Start), false, false);
  if (PlayerLevel() < config_.UnlockLevel) {
    AddActivityState(Bit(ActivityState::Preview), false, false);
  }
  ActivityData* data = GetData(false);
  data->StartTime = TimeTool::ToStringFull(time.StartTime);
  data->EndTime = TimeTool::ToStringFull(time.EndTime);
  data->CoolingDuration = time.CoolingDuration;
  data->CoolingEndTime =
      time.CoolingDuration >= 1 ? TimeTool::ToStringFull(time.CoolingEndTime) : std::string();
  // This text must be built as in UpdateState, where an equal one keeps the same window from being
  // entered again after the activity has retired.
  data->Issues = data->StartTime + "_" + data->EndTime;
  data->CurrentDayOfYear = time.DayOfYear;
  SaveData();
  group_.GetActivity(type_)->OnEnterNewIssue(previous);
  EventSender::ScheduleEvent<ActivityEnterNewIssueEvent>(nullptr, type_);
}

}  // namespace escape
