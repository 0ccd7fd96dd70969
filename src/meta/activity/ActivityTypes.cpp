/*
 * Gives each activity type its name as text through a switch, with "unknown" for values outside
 * the enum.
 */
#include "meta/activity/ActivityTypes.h"

namespace escape {

const char* ActivityTypeName(ActivityType type) {
  switch (type) {
    case ActivityType::None:
      return "None";
    case ActivityType::HomeBattlePass:
      return "HomeBattlePass";
    case ActivityType::WinStreakRank:
      return "WinStreakRank";
  }
  return "unknown";
}

}  // namespace escape
