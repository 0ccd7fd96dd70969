#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace escape {

// The scheduling state every activity keeps.
struct ActivityData {
  std::string Issues;
  std::string StartTime;
  std::string EndTime;
  int CoolingDuration = 0;
  std::string CoolingEndTime;
  int CurrentDayOfYear = 0;
  int State = 0;
  bool IsLastActivated = false;

  friend bool operator==(const ActivityData&, const ActivityData&) = default;
};

// The player's progress in one season pass issue; stored as one JSON object keyed by these member names.
struct BattlePassData : ActivityData {
  int Level = 0;
  int Score = 0;
  int BeforeLevelInPanel = 0;
  int BeforeScoreInPanel = 0;
  int ScoreAnimInPanel = 0;
  int BeforeLevelInHome = 0;
  int BeforeScoreInHome = 0;
  int ScoreAnimInHome = 0;
  bool IsBought = false;
  bool IsGotLastReward = false;
  bool IsGuided = false;
  bool IsPreviewPop = false;
  bool IsEndPop = false;
  int IssueIndex = 0;
  int DayPopCount = 0;
  std::int64_t DayPopTimestamp = 0;
  std::vector<int> FreeGotRewards;
  std::vector<int> PaidGotRewards;

  friend bool operator==(const BattlePassData&, const BattlePassData&) = default;
};

}  // namespace escape
