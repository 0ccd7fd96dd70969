#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBList.h"
#include "playerdata/DBRecord.h"

namespace escape {

// The player's level, ad removal, offers taken and rating prompt state. Every assignment is stored at once.
class IGameUser : public DBRecord {
 public:
  bool NoAd() const { return noAd_.Get(); }
  void SetNoAd(bool value) { noAd_.Set(value); }
  bool IsSubscriber() const { return isSubscriber_.Get(); }
  void SetIsSubscriber(bool value) { isSubscriber_.Set(value); }
  int FirstConsumptionLevel() const { return firstConsumptionLevel_.Get(); }
  void SetFirstConsumptionLevel(int value) { firstConsumptionLevel_.Set(value); }
  int CurrentStars() const { return currentStars_.Get(); }
  void SetCurrentStars(int value) { currentStars_.Set(value); }
  float TotalConsumption() const { return totalConsumption_.Get(); }
  void SetTotalConsumption(float value) { totalConsumption_.Set(value); }
  int Level() const { return level_.Get(); }
  void SetLevel(int value) { level_.Set(value); }
  int TotalStars() const { return totalStars_.Get(); }
  void SetTotalStars(int value) { totalStars_.Set(value); }
  int ResurrectionTimes() const { return resurrectionTimes_.Get(); }
  void SetResurrectionTimes(int value) { resurrectionTimes_.Set(value); }
  bool IsCanShowRate() const { return isCanShowRate_.Get(); }
  void SetIsCanShowRate(bool value) { isCanShowRate_.Set(value); }
  DBList<int>& RateStarShowIds() { return rateStarShowIds_; }
  const DBList<int>& RateStarShowIds() const { return rateStarShowIds_; }
  const std::string& RateLastUpdateTime() const { return rateLastUpdateTime_.Get(); }
  void SetRateLastUpdateTime(std::string value) { rateLastUpdateTime_.Set(std::move(value)); }
  int RateDailyPassLevelCount() const { return rateDailyPassLevelCount_.Get(); }
  void SetRateDailyPassLevelCount(int value) { rateDailyPassLevelCount_.Set(value); }
  int DueLevelCoins() const { return dueLevelCoins_.Get(); }
  void SetDueLevelCoins(int value) { dueLevelCoins_.Set(value); }

 protected:
  explicit IGameUser(std::string_view db_name) : DBRecord(db_name) {}

  // Ads are removed.
  DBField<bool> noAd_{ass_, "noAd", false};
  // The player has taken an offer.
  DBField<bool> isSubscriber_{ass_, "isSubscriber", false};
  // The player's `level` at that moment.
  DBField<int> firstConsumptionLevel_{ass_, "firstConsumptionLevel", 0};
  DBField<int> currentStars_{ass_, "currentStars", 0, {DBStoreType::None, DBPutType::Remote, {}}};
  // Dollar value of the offers taken.
  DBField<float> totalConsumption_{ass_, "totalConsumption", 0.0f};
  // The player's level: the number of the next level to play.
  DBField<int> level_{ass_, "level", 1};
  DBField<int> totalStars_{ass_, "totalStars", 0};
  DBField<int> resurrectionTimes_{ass_, "resurrectionTimes", 0};
  // The rating prompt may still be offered.
  DBField<bool> isCanShowRate_{ass_, "isCanShowRate", true};
  // Ids of the rating prompts already shown.
  DBList<int> rateStarShowIds_{ass_, "rateStarShowIds"};
  // Local time, "yyyyMMddHHmmss", of the day that `rateDailyPassLevelCount` counts.
  DBField<std::string> rateLastUpdateTime_{ass_, "rateLastUpdateTime", {}};
  // Levels passed on that day.
  DBField<int> rateDailyPassLevelCount_{ass_, "rateDailyPassLevelCount", 0};
  // Coins of won levels whose reward has not been paid yet (VictoryCoinReward).
  DBField<int> dueLevelCoins_{ass_, "dueLevelCoins", 0};
};

class GameUser final : public IGameUser {
 public:
  static constexpr std::string_view kClassName = "GameUser";
  // Far beyond any player and far below the int limit, so level arithmetic (the next levels, seeds) cannot
  // overflow.
  static constexpr int kLevelCeiling = 1'000'000;

  explicit GameUser(std::string_view db_name) : IGameUser(db_name) {}

  // A stored level outside [1, kLevelCeiling] is brought into it.
  void ReadLocalData() override;

  int GetCurrentLevel() const { return Level(); }
  // The level the interface shows: the pinned one, or Level while none is pinned. Analytics report it.
  int GetCurrentUILevel() const { return ui_level_ == -1 ? Level() : ui_level_; }
  // Pins the shown level (the victory screen shows the level just won after Level has been raised).
  void SetUILevel(int level) { ui_level_ = level; }
  void SyncUILevel() { ui_level_ = -1; }

 private:
  // Never stored.
  int ui_level_ = -1;
};

}  // namespace escape
