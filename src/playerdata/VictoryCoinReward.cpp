/*
 * Moves a won level's coins from due to paid, using the player record's due count as the memory
 * between the two. Each change groups its writes in one transaction.
 */
#include "playerdata/VictoryCoinReward.h"

#include <algorithm>

#include "framework/ConstGroups.h"
#include "framework/RewardSource.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"

namespace escape {

void VictoryCoinReward::RaiseLevel(int won_level) {
  GameUser& user = DB::GameUser();
  const DBTransaction transaction;
  // The sum saturates, so a level at the int maximum stays there instead of wrapping to a negative
  // one.
  user.SetLevel(DBStoredRange::SaturatedSum(won_level, 1));
  // A negative stored count is treated as 0, so it cannot eat into the new reward.
  user.SetDueLevelCoins(DBStoredRange::SaturatedSum(std::max(user.DueLevelCoins(), 0),
                                                    std::max(common_const::LevelCoinsGet, 0)));
}

void VictoryCoinReward::Pay(int count) {
  GameUser& user = DB::GameUser();
  const DBTransaction transaction;
  DB::GameBag().ModifyCount(PropType::Money, count, false, RewardSource::Game);
  // Takes off the plain reward, not count: with LevelCoinsGet at 50, a doubled payment of 100
  // lowers the due coins by 50, leaving older dues intact.
  user.SetDueLevelCoins(std::max(user.DueLevelCoins() - std::max(common_const::LevelCoinsGet, 0), 0));
}

void VictoryCoinReward::PayDue() {
  GameUser& user = DB::GameUser();
  const int due = user.DueLevelCoins();
  if (due == 0) {
    return;
  }
  const DBTransaction transaction;
  if (due > 0) {
    platform::Log::Info("victory reward: ", due, " coins of a won level were still due; paid now");
    DB::GameBag().ModifyCount(PropType::Money, due, false, RewardSource::Game);
  } else {
    platform::Log::Warning("victory reward: the stored due coins (", due, ") are below 0; cleared");
  }
  user.SetDueLevelCoins(0);
}

}  // namespace escape
