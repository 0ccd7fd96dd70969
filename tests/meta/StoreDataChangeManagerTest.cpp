/*
 * Checks which player data counters go up when the bag shrinks, when a purchase event is sent and
 * when a counter is raised by a direct call. Bag changes and purchases reach the manager
 * indirectly, through ModifyCount and a scheduled event, so those tests also prove that it is
 * listening. The results are read back from the stored gift records, not from the manager.
 */
#include "meta/StoreDataChangeManager.h"

#include <limits>

#include "MetaTestBed.h"
#include "meta/IAPBuySuccessEvent.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"

namespace escape {
namespace {

class StoreDataChangeManagerTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // A second Init must not make the manager count twice: spending 30 coins is expected to add 30
    // below, not 60.
    Counters().Init();
    Counters().Init();
  }
  static StoreDataChangeManager& Counters() { return StoreDataChangeManager::Instance(); }
  // Sends the event that a finished purchase would send. The flag tells whether the player bought
  // through a button, and the counters depend on it.
  static void Bought(int store_id, bool is_user_buy) {
    EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(store_id)),
                                                   is_user_buy, "t");
  }
};

TEST_F(StoreDataChangeManagerTest, BagDecreasesAddToTheSpendCountersOnce) {
  // The seven numbers after the change stand in the same order as the got array below, because the
  // two are compared by position.
  struct Case {
    PropType type;
    int change;
    int money, money_times, energy, hint, hint_times, freeze, freeze_times;
  };
  // An amount counter grows by the size of the decrease and a times counter by one: StationPlus -3
  // gives hint 3 and hint_times 1. A gain of 30 coins counts nothing, and neither does a spent
  // Rainbow.
  const Case cases[] = {
      {PropType::Money, -30, 30, 1, 0, 0, 0, 0, 0}, {PropType::Money, 30, 0, 0, 0, 0, 0, 0, 0},
      {PropType::Energy, -2, 0, 0, 2, 0, 0, 0, 0},  {PropType::StationPlus, -3, 0, 0, 0, 3, 1, 0, 0},
      {PropType::UFO, -1, 0, 0, 0, 0, 0, 1, 1},     {PropType::Rainbow, -1, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Wiping the store and starting new records brings the counters back to zero, so no case sees
    // the sums of the one before.
    store_.DeleteAll();
    StartRecords();
    // A stock of 50 covers the largest decrease, 30, so each change can be taken in full.
    SetCount(c.type, 50);
    DB::GameBag().ModifyCount(c.type, c.change, false, RewardSource::Game);
    const GiftStalls& stalls = DB::GiftStalls();
    const GiftCombination& combination = DB::GiftCombination();
    const int got[] = {stalls.DailyConsumeMoney(),
                       combination.DailyUseGoldCoinTimes(),
                       stalls.DailyConsumeEnergy(),
                       stalls.DailyUsedHintPropCount(),
                       combination.DailyUsedHintPropTimes(),
                       stalls.DailyUsedFreezePropCount(),
                       combination.DailyUsedFreezePropTimes()};
    const int expected[] = {c.money, c.money_times, c.energy, c.hint, c.hint_times, c.freeze, c.freeze_times};
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(expected)))
        << static_cast<int>(c.type) << " " << c.change;
  }
}

// A counter stored at the int limit (a damaged or edited store) stays there instead of overflowing.
TEST_F(StoreDataChangeManagerTest, CountersStoredAtTheIntLimitStayThere) {
  // Adding 30 to this value would overflow a signed int, which is undefined behaviour in C++, so
  // the sum has to be capped before it is stored.
  constexpr int kLimit = std::numeric_limits<int>::max();
  DB::GiftStalls().SetDailyConsumeMoney(kLimit);
  DB::GiftCombination().SetDailyUseGoldCoinTimes(kLimit);
  DB::GiftStalls().SetInternalPurchaseTotalCount(kLimit);
  SetCount(PropType::Money, 50);
  DB::GameBag().ModifyCount(PropType::Money, -30, false, RewardSource::Game);
  Bought(1201, true);
  EXPECT_EQ(DB::GiftStalls().DailyConsumeMoney(), kLimit);
  EXPECT_EQ(DB::GiftCombination().DailyUseGoldCoinTimes(), kLimit);
  EXPECT_EQ(DB::GiftStalls().InternalPurchaseTotalCount(), kLimit);
}

TEST_F(StoreDataChangeManagerTest, OnlyAPurchaseThroughAButtonIsCounted) {
  DB::GameUser().SetLevel(12);
  // One hour ahead of UTC: the stamp expected at the end has 01 in its hour digits, which shows
  // that local time is stored.
  clock_->SetZoneOffsetSeconds(3600);
  Bought(1201, false);
  EXPECT_EQ(DB::GiftStalls().InternalPurchaseTotalCount(), 0);
  // The level is still -1, the value it holds before a counted purchase.
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), -1);
  Bought(1201, true);
  Bought(1601, true);
  Bought(1603, true);
  Bought(3001, true);
  const GiftStalls& stalls = DB::GiftStalls();
  // The total counts all four purchases, while the coin, hint and freeze counters take one each.
  EXPECT_EQ(stalls.InternalPurchaseTotalCount(), 4);
  EXPECT_EQ(stalls.InternalPurchaseGoldCoinBuyCount(), 1);
  EXPECT_EQ(stalls.BuyHintPropDirectPurchaseCount(), 1);
  EXPECT_EQ(stalls.BuyFreezePropDirectPurchaseCount(), 1);
  EXPECT_EQ(stalls.LastBoughtLevel(), 12);
  EXPECT_EQ(stalls.LastBoughtTime(), "20260101010000");
}

TEST_F(StoreDataChangeManagerTest, DirectReportsRaiseTheirCounters) {
  Counters().AddInterstitialPlayCount(2);
  Counters().AddReviveCount(ReviveWay::GoldCoin, 1);
  Counters().AddReviveCount(ReviveWay::Ad, 1);
  // A revive by gift has no counter of its own here: it lifts the total to 3 while the coin and ad
  // counters stay at 1.
  Counters().AddReviveCount(ReviveWay::Gift, 1);
  Counters().AddAdBuyPropCount(PropType::Energy, 1);
  // The Rainbow report must leave the energy counters at 1.
  Counters().AddAdBuyPropCount(PropType::Rainbow, 1);
  Counters().AddUseGoldCoinBuyPropCount(PropType::StationPlus, 3);
  const GiftStalls& stalls = DB::GiftStalls();
  EXPECT_TRUE(DB::GameProcess().AlreadyPlayInterGameAd());
  // One report of 2 plays goes to three counters, the total, the daily one and the one in the
  // no-ads record, and also sets the flag that an ad has been played.
  EXPECT_EQ(stalls.InterstitialPlayCount(), 2);
  EXPECT_EQ(stalls.DailyInterstitialPlayCount(), 2);
  EXPECT_EQ(DB::GiftNoAds().PlayInterstitialSuccessCount(), 2);
  EXPECT_EQ(stalls.ReviveCount(), 3);
  EXPECT_EQ(stalls.DailyReviveCount(), 3);
  EXPECT_EQ(stalls.GoldCoinReviveCount(), 1);
  EXPECT_EQ(stalls.AdReviveCount(), 1);
  EXPECT_EQ(stalls.DailyAdReviveCount(), 1);
  EXPECT_EQ(stalls.AdBuyEnergyCount(), 1);
  EXPECT_EQ(stalls.DailyAdBuyEnergyCount(), 1);
  EXPECT_EQ(stalls.UseGoldCoinBuyHintPropCount(), 3);
  EXPECT_EQ(stalls.DailyUseGoldCoinBuyHintPropCount(), 3);
}

}  // namespace
}  // namespace escape
