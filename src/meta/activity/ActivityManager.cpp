/*
 * Builds the activity groups from configuration and connects activity types to their stored
 * records. SetActivities must come before InitData, which matches the registered activities to the
 * central rows. The data methods know only the home battle pass; other types are logged as errors,
 * except in CopyData.
 */
#include "meta/activity/ActivityManager.h"

#include "framework/ConfigManager.h"
#include "meta/activity/TimeFormats.h"
#include "platform/core/Log.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/DB.h"

namespace escape {

ActivityManager::ActivityManager() {
  parse_times_.emplace(ActivityTimeFormat::FormatOne, std::make_unique<TimeFormatOne>());
  parse_times_.emplace(ActivityTimeFormat::FormatTwo, std::make_unique<TimeFormatTwo>());
  parse_times_.emplace(ActivityTimeFormat::FormatThree, std::make_unique<TimeFormatThree>());
}

// Existing groups hold their own copies of the entries, so a new map takes effect at the next
// InitData.
void ActivityManager::SetActivities(std::map<ActivityType, ActivityAndTime> activities) {
  activities_ = std::move(activities);
}

// Can be run again: it detaches the activities, drops the old groups and builds new ones.
void ActivityManager::InitData() {
  // Services of the groups about to go must not stay reachable from the activities.
  for (const auto& [type, member] : activities_) {
    member.Activity->SetActivityService(nullptr);
  }
  groups_.clear();
  for (const auto& [key, row] : ConfigManager::CfgActivityCentral()) {
    std::map<ActivityType, ActivityAndTime> members;
    bool complete = true;
    for (const int id : row.ActivityIds) {
      const auto found = activities_.find(static_cast<ActivityType>(id));
      // Once one id is unknown this stays false, so the whole row is left without a group instead
      // of running with some members absent.
      complete = complete && found != activities_.end();
      if (complete) {
        members.emplace(found->first, found->second);
      }
    }
    if (complete) {
      // The group keeps a bare pointer into parse_times_, which therefore must not change while
      // groups exist.
      groups_[key] = std::make_unique<ActivityGroup>(row, parse_times_, std::move(members),
                                                     ConfigManager::CfgActivityInformation(),
                                                     ConfigManager::CfgActivityDateTime());
    }
  }
}

// Returns a pointer to the stored record itself, so edits through it change the live data; writing
// it out is left to SaveData.
ActivityData* ActivityManager::GetData(ActivityType type) {
  if (type == ActivityType::HomeBattlePass) {
    return &DB::ActivityCenter().EditHomeBattlePass();
  }
  platform::Log::Error("get activity data error, type = ", ActivityTypeName(type));
  return nullptr;
}

// The caller gets its own copy, which later edits or ClearData do not touch. An unknown type
// yields a default record, never null.
std::shared_ptr<const ActivityData> ActivityManager::CopyData(ActivityType type) {
  if (type == ActivityType::HomeBattlePass) {
    return std::make_shared<const BattlePassData>(DB::ActivityCenter().HomeBattlePass());
  }
  return std::make_shared<const ActivityData>();
}

void ActivityManager::SaveData(ActivityType type) {
  if (type == ActivityType::HomeBattlePass) {
    DB::ActivityCenter().SaveHomeBattlePass();
    return;
  }
  platform::Log::Error("save activity data error, type = ", ActivityTypeName(type));
}

void ActivityManager::ClearData(ActivityType type) {
  if (type == ActivityType::HomeBattlePass) {
    // Clearing means overwriting with a default record, so GetData still returns a valid pointer
    // afterwards.
    DB::ActivityCenter().SetHomeBattlePass(BattlePassData{});
    return;
  }
  platform::Log::Error("clear activity data error, type = ", ActivityTypeName(type));
}

ActivityGroup* ActivityManager::GetGroup(int central_key) const {
  const auto found = groups_.find(central_key);
  return found == groups_.end() ? nullptr : found->second.get();
}

}  // namespace escape
