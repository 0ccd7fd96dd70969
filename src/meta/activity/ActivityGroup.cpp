/*
 * Runs the turn-taking of one group of activities. The constructor picks the shared schedule and
 * its parser, gives each activity a service and starts the first turn. After that UpdateState
 * refreshes the services and, once none is activated, ActivateNextActivity passes the turn on.
 */
#include "meta/activity/ActivityGroup.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace escape {

ActivityGroup::ActivityGroup(const CfgActivityCentral& row, const ActivityParsers& parsers,
                             std::map<ActivityType, ActivityAndTime> members,
                             const OrderedIntMap<CfgActivityInformation>& information,
                             const OrderedIntMap<CfgActivityDateTime>& date_times)
    : activities_(std::move(members)) {
  if (const CfgActivityDateTime* time = date_times.Find(row.TimeId)) {
    time_config_ = *time;
    const auto parser = parsers.find(static_cast<ActivityTimeFormat>(time->TimeType));
    parse_time_ = parser == parsers.end() ? nullptr : parser->second.get();
  }
  if (parse_time_ == nullptr) {
    platform::Log::Error("CfgActivityDateTime row ", row.TimeId,
                         ": missing or of an unknown TimeType; the group never opens");
  }
  can_activated_types_.reserve(5);
  for (const int id : row.ActivityIds) {
    const auto type = static_cast<ActivityType>(id);
    const CfgActivityInformation* config = information.Find(id);
    if (config == nullptr) {
      platform::Log::Error("CfgActivityInformation row ", id, ": missing; the activity stays closed");
    }
    services_.push_back(
        std::make_unique<ActivityService>(type, config ? *config : CfgActivityInformation{}, *this));
    // at() throws when the row names an activity absent from members, so the caller must pass a
    // complete map.
    activities_.at(type).Activity->SetActivityService(services_.back().get());
  }
  // Has to come last, because it walks the services and may use the schedule set above.
  ActivateNextActivity();
}

TimeData ActivityGroup::GetTime(ActivityType type) {
  if (parse_time_ == nullptr) {
    return {};
  }
  return parse_time_->Parse(*activities_.at(type).Time, time_config_);
}

std::pair<bool, DateTime> ActivityGroup::GetNowTime(ActivityType type) {
  return activities_.at(type).Time->GetNowTime();
}

ActivityBase* ActivityGroup::GetActivity(ActivityType type) const {
  const auto found = activities_.find(type);
  return found == activities_.end() ? nullptr : found->second.Activity;
}

ActivityService* ActivityGroup::GetService(ActivityType type) const {
  const auto found = std::find_if(services_.begin(), services_.end(),
                                  [type](const auto& service) { return service->Type() == type; });
  return found == services_.end() ? nullptr : found->get();
}

// Hands the turn to the next open activity that meets its condition, beginning after the one
// marked last activated. With A, B and C open and B marked, the order tried is C, A, B. Nothing
// changes while a service is still activated.
void ActivityGroup::ActivateNextActivity() {
  if (services_.empty()) {
    return;
  }
  can_activated_types_.clear();
  ActivityType last_activated = ActivityType::None;
  for (const auto& service : services_) {
    if (service->IsHasActivityState(static_cast<int>(ActivityState::Activated), false)) {
      return;
    }
    const ActivityData* data = service->GetData(false);
    if (data != nullptr && data->IsLastActivated) {
      last_activated = service->Type();
    }
    if (service->Config().IsOpen == 1) {
      can_activated_types_.push_back(service->Type());
    }
  }
  const auto last = std::find(can_activated_types_.begin(), can_activated_types_.end(), last_activated);
  // With no mark, or a marked activity that is no longer open, -1 makes the first try land on
  // index 0.
  auto position =
      last == can_activated_types_.end() ? -1 : static_cast<int>(last - can_activated_types_.begin());
  const int count = static_cast<int>(can_activated_types_.size());
  ActivityService* taken = nullptr;
  // Each open activity is tried at most once, the marked one last; with none open the loop never
  // runs, so the modulo never divides by 0.
  for (int tried = 0; tried < count && taken == nullptr; ++tried) {
    position = (position + 1) % count;
    ActivityService* candidate = GetService(can_activated_types_[static_cast<std::size_t>(position)]);
    if (candidate->IsMeetActivateCondition()) {
      taken = candidate;
    }
  }
  if (taken == nullptr) {
    return;
  }
  // Old marks are cleared only after a candidate is found, so a round without one keeps its place
  // in the rotation.
  for (const auto& service : services_) {
    if (ActivityData* data = service->GetData(false)) {
      data->IsLastActivated = false;
    }
  }
  taken->SetActivityState(static_cast<int>(ActivityState::Activated), true);
  taken->UpdateState();
}

void ActivityGroup::UpdateState() {
  bool any_activated = false;
  for (const auto& service : services_) {
    service->UpdateState();
    // Only this state check is skipped once one is found; UpdateState above still runs for every
    // service.
    any_activated =
        any_activated || service->IsHasActivityState(static_cast<int>(ActivityState::Activated), false);
  }
  if (!any_activated) {
    ActivateNextActivity();
  }
}

}  // namespace escape
