#pragma once

#include <vector>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "framework/Singleton.h"
#include "levelscene/screens/ReviveInfo.h"

namespace escape {

// The revive prices and ad limit of the tables and the revives of the current level, which survive revives
// and go back to 0 only when a level loads.
class GameReviveDataManager final : public Singleton<GameReviveDataManager> {
 public:
  // Takes the prices and the ad limit of EscapeMan_revive_const.
  void InitData();
  void HandleLevelStart();
  void GetCurrentReviveTypesInfo(ReviveInfoGold& gold, ReviveInfoRewardAd& ad) const;
  // Counts the revive; Gold takes the current price from the bag first and returns false, counting nothing,
  // when the bag holds less.
  bool HandleRevive(ReviveType type);

  int LevelAdRevivedCount() const { return _levelAdRevivedCount; }
  int LevelCoinRevivedCount() const { return _levelCoinRevivedCount; }
  int LevelGiftRevivedCount() const { return _levelGiftRevivedCount; }

 private:
  friend class Singleton<GameReviveDataManager>;
  GameReviveDataManager() = default;

  std::vector<int> _reviveGoldCountByTimes;
  int _reviveByAdTimesLimit = 0;
  int _levelAdRevivedCount = 0;
  int _levelCoinRevivedCount = 0;
  int _levelGiftRevivedCount = 0;
};

}  // namespace escape
