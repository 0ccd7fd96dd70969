#pragma once

#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Per-level statistics of the level scene. Every assignment is stored at once.
class IGameDataStatistics : public DBRecord {
 public:
  int ClickHoleValid() const { return clickHoleValid_.Get(); }
  void SetClickHoleValid(int value) { clickHoleValid_.Set(value); }
  int StationPlusUse() const { return stationPlusUse_.Get(); }
  void SetStationPlusUse(int value) { stationPlusUse_.Set(value); }
  int RainbowUse() const { return rainbowUse_.Get(); }
  void SetRainbowUse(int value) { rainbowUse_.Set(value); }
  int UfoUse() const { return ufoUse_.Get(); }
  void SetUfoUse(int value) { ufoUse_.Set(value); }
  int ReviveCount() const { return reviveCount_.Get(); }
  void SetReviveCount(int value) { reviveCount_.Set(value); }
  int FailCount() const { return failCount_.Get(); }
  void SetFailCount(int value) { failCount_.Set(value); }
  int WinSeqCount() const { return winSeqCount_.Get(); }
  void SetWinSeqCount(int value) { winSeqCount_.Set(value); }
  int CurLevelCost() const { return curLevelCost_.Get(); }
  void SetCurLevelCost(int value) { curLevelCost_.Set(value); }
  int MaxLevelId() const { return maxLevelId_.Get(); }
  void SetMaxLevelId(int value) { maxLevelId_.Set(value); }
  int LevelPayedTimes() const { return levelPayedTimes_.Get(); }
  void SetLevelPayedTimes(int value) { levelPayedTimes_.Set(value); }
  float LevelPayedNum() const { return levelPayedNum_.Get(); }
  void SetLevelPayedNum(float value) { levelPayedNum_.Set(value); }

 protected:
  explicit IGameDataStatistics(std::string_view db_name) : DBRecord(db_name) {}

  // Valid hole taps in the current level (0 at level start).
  DBField<int> clickHoleValid_{ass_, "clickHoleValid", 0};
  // Uses of the `StationPlus` prop in the current level (0 at level start).
  DBField<int> stationPlusUse_{ass_, "stationPlusUse", 0};
  // Uses of the `Rainbow` prop in the current level.
  DBField<int> rainbowUse_{ass_, "rainbowUse", 0};
  // Uses of the `UFO` prop in the current level.
  DBField<int> ufoUse_{ass_, "ufoUse", 0};
  // Revives in the current level (0 after a victory).
  DBField<int> reviveCount_{ass_, "reviveCount", 0};
  // Failures of the current level (0 after a victory).
  DBField<int> failCount_{ass_, "failCount", 0};
  // Victories in a row (0 when a level is retried).
  DBField<int> winSeqCount_{ass_, "winSeqCount", 0};
  // Coins spent in the current level (0 after a victory).
  DBField<int> curLevelCost_{ass_, "curLevelCost", 0};
  // Number of the level last started.
  DBField<int> maxLevelId_{ass_, "maxLevelId", 0};
  // Offers taken in the current level.
  DBField<int> levelPayedTimes_{ass_, "levelPayedTimes", 0};
  // Dollar value of those offers.
  DBField<float> levelPayedNum_{ass_, "levelPayedNum", 0.0f};
};

class GameDataStatistics final : public IGameDataStatistics {
 public:
  static constexpr std::string_view kClassName = "GameDataStatistics";
  explicit GameDataStatistics(std::string_view db_name) : IGameDataStatistics(db_name) {}
};

}  // namespace escape
