/*
 * Answers an activity's questions by passing them to the service assigned to it. Without a service
 * the answers are neutral: an empty configuration, null data, no state held, 0 seconds left, and
 * saving does nothing.
 */
#include "meta/activity/ActivityBase.h"

#include <algorithm>

#include "framework/TimeTool.h"
#include "meta/activity/ActivityCalendar.h"
#include "meta/activity/ActivityService.h"

namespace escape {
namespace {

// Lives as long as the program, so Config can return a reference to it when there is no service.
const CfgActivityInformation kNoConfig{};

}  // namespace

std::int64_t ActivityBase::GetRemainingTime() {
  const ActivityData* data = ServiceData(false);
  if (data == nullptr) {
    return 0;
  }
  const DateTime now = GetNowTime().second;
  // Before the start the full length is reported. With a start at second 100 and an end at 160,
  // now at 40 gives 60, at 130 gives 30, and at 200 gives -40, raised to 0.
  const DateTime from = std::max(now, ActivityService::GetDateTime(data->StartTime));
  return std::max<std::int64_t>(
      0, ActivityCalendar::SecondsBetween(from, ActivityService::GetDateTime(data->EndTime)));
}

void ActivityBase::OnEnterNewIssue(const ActivityData&) {}
void ActivityBase::OnAnotherDay() {}

std::pair<bool, DateTime> ActivityBase::GetNowTime() {
  return {true, TimeTool::Now()};
}

const CfgActivityInformation& ActivityBase::Config() const {
  return service_ == nullptr ? kNoConfig : service_->Config();
}

ActivityData* ActivityBase::ServiceData(bool is_update) {
  return service_ == nullptr ? nullptr : service_->GetData(is_update);
}

bool ActivityBase::IsHasActivityState(ActivityState state, bool is_update) {
  return service_ != nullptr && service_->IsHasActivityState(static_cast<int>(state), is_update);
}

bool ActivityBase::IsAnyActivityState(bool is_update, std::initializer_list<ActivityState> states) {
  return std::any_of(states.begin(), states.end(),
                     [&](ActivityState state) { return IsHasActivityState(state, is_update); });
}

bool ActivityBase::IsStartedState(bool is_update) {
  return IsHasActivityState(ActivityState::Start, is_update) &&
         !IsHasActivityState(ActivityState::Preview, false);
}

void ActivityBase::SaveData() {
  if (service_ != nullptr) {
    service_->SaveData();
  }
}

std::int64_t ActivityBase::GetTimeStamp(const DateTime& time) {
  return time.MillisecondsSince1970() / DateTime::kMillisecondsPerSecond;
}

}  // namespace escape
