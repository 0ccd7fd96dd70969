/*
 * Works out which revives the current level still offers and counts the ones taken. InitData loads
 * the price list and the ad limit, HandleLevelStart clears the counts, and HandleRevive raises the
 * count from which the next offer is computed.
 */
#include "levelscene/screens/GameReviveDataManager.h"

#include <algorithm>

#include "framework/ConstGroups.h"
#include "framework/RewardSource.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"

namespace escape {

void GameReviveDataManager::InitData() {
  _reviveGoldCountByTimes = EscapeMan_revive_const::ReviveGold;
  _reviveByAdTimesLimit = EscapeMan_revive_const::ReviveByAdCountEachLevel;
}

void GameReviveDataManager::HandleLevelStart() {
  _levelAdRevivedCount = 0;
  _levelCoinRevivedCount = 0;
  _levelGiftRevivedCount = 0;
}

void GameReviveDataManager::GetCurrentReviveTypesInfo(ReviveInfoGold& gold, ReviveInfoRewardAd& ad) const {
  if (_reviveGoldCountByTimes.empty()) {
    gold = ReviveInfoGold{0, false};
  } else {
    // The last price repeats once the list runs out: with three prices, the fifth coin revive
    // reads index min(2, 4) = 2. The inner max keeps a negative count from becoming a huge
    // unsigned index.
    const std::size_t index = std::min(_reviveGoldCountByTimes.size() - 1,
                                       static_cast<std::size_t>(std::max(0, _levelCoinRevivedCount)));
    gold = ReviveInfoGold{_reviveGoldCountByTimes[index], true};
  }
  // Zero turns ad revives off and a negative limit means unlimited. A positive one offers the
  // difference: limit 2 with 1 used leaves 1.
  if (_reviveByAdTimesLimit == 0) {
    ad = ReviveInfoRewardAd{0, false};
  } else if (_reviveByAdTimesLimit < 0) {
    ad = ReviveInfoRewardAd{-1, true};
  } else if (_levelAdRevivedCount < _reviveByAdTimesLimit) {
    ad = ReviveInfoRewardAd{_reviveByAdTimesLimit - _levelAdRevivedCount, true};
  } else {
    ad = ReviveInfoRewardAd{0, false};
  }
}

bool GameReviveDataManager::HandleRevive(ReviveType type) {
  switch (type) {
    case ReviveType::RewardAd:
      ++_levelAdRevivedCount;
      return true;
    case ReviveType::Gift:
      ++_levelGiftRevivedCount;
      return true;
    case ReviveType::Gold: {
      ReviveInfoGold gold;
      ReviveInfoRewardAd ad;
      GetCurrentReviveTypesInfo(gold, ad);
      GameBag& bag = DB::GameBag();
      if (bag.GetPropCount(PropType::Money) < gold.GoldCount) {
        platform::Log::Error("GameReviveDataManager: ", gold.GoldCount, " coins for a revive, the bag holds ",
                             bag.GetPropCount(PropType::Money));
        return false;
      }
      // A free revive skips the bag but still counts, so the next one reads the next price.
      if (gold.GoldCount > 0) {
        bag.ModifyCount(PropType::Money, -gold.GoldCount, true, RewardSource::Revive);
      }
      ++_levelCoinRevivedCount;
      return true;
    }
    case ReviveType::Snippass:
      return true;
  }
  return true;
}

}  // namespace escape
