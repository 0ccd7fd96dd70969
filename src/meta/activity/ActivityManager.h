#pragma once

#include <map>
#include <memory>

#include "framework/Singleton.h"
#include "meta/activity/ActivityGroup.h"

namespace escape {

// Builds the activity groups from the configuration and keeps each activity's data in the player's records.
class ActivityManager final : public Singleton<ActivityManager> {
 public:
  // The implemented activities, each with its clock; handed over once by the start-up.
  void SetActivities(std::map<ActivityType, ActivityAndTime> activities);
  const std::map<ActivityType, ActivityAndTime>& GetActivities() const { return activities_; }

  // Builds the groups from the tables; again after a configuration reload.
  void InitData();

  // Null, with a log line, for a type without storage.
  ActivityData* GetData(ActivityType type);
  // A copy of the whole stored record, as the activity's own data type.
  std::shared_ptr<const ActivityData> CopyData(ActivityType type);
  void SaveData(ActivityType type);
  void ClearData(ActivityType type);

  // The group built from a central row; null when the row was skipped.
  ActivityGroup* GetGroup(int central_key) const;

 private:
  friend class Singleton<ActivityManager>;
  ActivityManager();

  ActivityParsers parse_times_;
  std::map<ActivityType, ActivityAndTime> activities_;
  std::map<int, std::unique_ptr<ActivityGroup>> groups_;
};

}  // namespace escape
