/*
 * Checks which gifts may be shown, when they pop and how taking one is recorded, using the shipped
 * gifts and hand-made ones with ids from 9001. A test sets the clock, the level or the stored
 * counts, asks the manager, then reads its answer, the player's records or the dialogs captured in
 * dialogs_. Steps within a test build on one another, because pops and takes use up limits, start
 * cool-downs and hold home slots. Clearing records must therefore come before a fresh arrangement.
 */
#include "GiftTestBed.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IStoreReadiness.h"
#include "meta/gift/GiftSmallAmountManager.h"
#include "playerdata/GiftNoAds.h"

namespace escape {
namespace {

using testing::GiftTest;

GameGift WindowGift(std::string show_time, std::vector<int> show_week) {
  GameGift gift;
  gift.Id = 9001;
  gift.ShowTime = std::move(show_time);
  gift.ShowWeek = std::move(show_week);
  return gift;
}

TEST_F(GiftTest, ShowWindowAndWeekdaysByLocalDate) {
  struct Case {
    std::string show_time;
    std::vector<int> show_week;
    int day;  // of January 2026; the 1st is a Thursday
    bool expected;
  };
  // The first date counts and the last doesn't: day 30 passes and day 31 fails. Text that isn't a
  // pair of dates sets no limit on the days tried. In the week list 0 is Sunday and 6 Saturday, so
  // {0, 6} admits January 3 and 4. A lone -1 admits Thursday the 1st, but behind a 3 it doesn't
  // open the other days.
  const Case cases[] = {
      {"20260101-20260131", {}, 1, true},
      {"20260101-20260131", {}, 30, true},
      {"20260101-20260131", {}, 31, false},
      {"20260102-20260131", {}, 1, false},
      {"", {}, 31, true},
      {"20260101", {}, 31, true},
      {"20260101-20260115-20260131", {}, 20, true},
      {"", {-1}, 1, true},
      {"", {0, 6}, 1, false},
      {"", {0, 6}, 3, true},
      {"", {0, 6}, 4, true},
      {"", {3, -1}, 7, true},
      {"", {3, -1}, 8, false},
  };
  for (const Case& c : cases) {
    SetDay(c.day);
    EXPECT_EQ(Gifts().CheckGiftInValidTime(WindowGift(c.show_time, c.show_week)), c.expected)
        << c.show_time << " day " << c.day;
  }
  // The clock is set in UTC and the window is judged in local time: 23:30 on the 30th plus 3600 s
  // is already the excluded 31st.
  clock_->SetZoneOffsetSeconds(3600);
  SetDay(30, 23, 30);
  EXPECT_FALSE(Gifts().CheckGiftInValidTime(WindowGift("20260101-20260131", {})))
      << "00:30 local on January 31";
}

TEST_F(GiftTest, CoolDownsByMinutesLocalDaysAndLevels) {
  GameGift gift;
  gift.Id = 9002;
  EXPECT_FALSE(Gifts().CheckGiftInCooling(gift, 1)) << "never popped";

  // Key 0 holds minutes. The wait ends exactly at the limit: 29 minutes after the 10:00 pop the
  // gift still cools, at 30 it doesn't.
  gift.PopCd.InsertOrAssign(0, 30);
  SetDay(1, 10);
  Gifts().AddPopTime(gift);
  SetDay(1, 10, 29);
  EXPECT_TRUE(Gifts().CheckGiftInCooling(gift, 1));
  SetDay(1, 10, 30);
  EXPECT_FALSE(Gifts().CheckGiftInCooling(gift, 1));
  SetDay(1, 9);
  EXPECT_TRUE(Gifts().CheckGiftInCooling(gift, 1)) << "a clock set back keeps it cooling";

  GameGift daily;
  daily.Id = 9003;
  daily.PopCd.InsertOrAssign(1, 1);
  // Key 1 counts calendar days, so one minute across midnight is enough to end a cool-down of 1.
  SetDay(1, 23, 59);
  Gifts().AddPopTime(daily);
  EXPECT_TRUE(Gifts().CheckGiftInCooling(daily, 1));
  SetDay(2, 0, 0);
  EXPECT_FALSE(Gifts().CheckGiftInCooling(daily, 1));

  GameGift levels;
  levels.Id = 9004;
  // Under key 2 the limit itself still cools, unlike the minutes: after a pop at level 10 with 3,
  // level 13 is blocked and 14 is free. The entry under key 5 doesn't change that result.
  levels.PopCd.InsertOrAssign(2, 3);
  levels.PopCd.InsertOrAssign(5, 1);
  Gifts().AddPopLevel(levels, 10);
  for (int level = 10; level <= 13; ++level) {
    EXPECT_TRUE(Gifts().CheckGiftInCooling(levels, level)) << level;
  }
  EXPECT_FALSE(Gifts().CheckGiftInCooling(levels, 14));
}

TEST_F(GiftTest, TakeAndPopLimitsCountZeroAsOne) {
  GameGift gift;
  gift.Id = 9005;
  gift.CanBuyCount = 0;
  gift.CanAutoPopCount = 0;
  EXPECT_TRUE(Gifts().CheckHasRemainingBuyCount(gift));
  EXPECT_TRUE(Gifts().CheckHasRemainingAutoPopCount(gift));
  Gifts().AddBuyCount(gift, 1);
  Gifts().AddAutoPopCount(gift, 1);
  EXPECT_FALSE(Gifts().CheckHasRemainingBuyCount(gift));
  EXPECT_FALSE(Gifts().CheckHasRemainingAutoPopCount(gift));

  gift.Id = 9006;
  gift.CanBuyCount = -1;
  Gifts().AddBuyCount(gift, 1);
  EXPECT_FALSE(DB::GiftStalls().GiftsBoughtCount().contains(9006)) << "unlimited gifts are not counted";
}

TEST_F(GiftTest, TwoHomeSlotsWithTheirCountdowns) {
  SetDay(1, 8);
  EXPECT_TRUE(Gifts().AddGiftToMainScene(Row(3001)));
  SetDay(1, 9);
  EXPECT_TRUE(Gifts().AddGiftToMainScene(Row(3002)));
  EXPECT_FALSE(Gifts().AddGiftToMainScene(Row(3003)));
  EXPECT_FALSE(Gifts().AddGiftToMainScene(Row(3501))) << "free gifts hold no slot";
  // Adding a gift that already holds a slot succeeds even with both slots full, and its start
  // stays at 08:00, one hour before the present 09:00.
  EXPECT_TRUE(Gifts().AddGiftToMainScene(Row(3001))) << "kept, not restarted";
  std::vector<GiftData> shown = Gifts().GetGiftsInMainScene();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].StartShowTimeInMainScene, TimeTool::TotalSeconds(TimeTool::Now()) - 3600);
  EXPECT_EQ(shown[0].ContinueTime, 24 * 3600);

  SetDay(2, 8);
  EXPECT_EQ(Gifts().GetGiftsInMainScene().size(), 1u) << "the first expired 86400 s after its start";
  EXPECT_TRUE(Gifts().AddGiftToMainScene(Row(3003)));
  Gifts().PurchaseSuccess(false, Entry(3003), "t");
  ASSERT_EQ(Gifts().GetGiftsInMainScene().size(), 1u);
  EXPECT_EQ(Gifts().GetGiftsInMainScene()[0].Gift().Id, 3002) << "a taken gift loses its slot at once";
}

// The shipped stall 1 offers small-amount gifts 3201 and 3202 (group 1) and 3203 (group 2) before gifts 3001,
// 3002, 3501 and 3502; the no-ads gift 3101 pops by its own rule.
TEST_F(GiftTest, ThePopChainOverSeveralDays) {
  struct Step {
    int day, hour, level;
    int expected_gift;  // 0: nothing opens
  };
  // Level gaps drive these steps: 3201 pops at 5, 9 and 13, each 4 levels apart and so past its
  // wait of 3, while at level 6 the gap is 1.
  const Step steps[] = {
      {1, 9, 5, 3201},    // small-amount group first
      {1, 10, 6, 3203},   // 3201 in turn but cooling for 3 levels: its group gives nothing, the next does
      {1, 11, 9, 3201},   // cooled down
      {2, 9, 13, 3201},   // third and last automatic pop of 3201
      {2, 10, 17, 3202},  // 3201 spent: the next of its group is in turn
  };
  for (const Step& step : steps) {
    SetDay(step.day, step.hour);
    DB::GameUser().SetLevel(step.level);
    dialogs_.opened.clear();
    callbacks_ = 0;
    EXPECT_EQ(EnterHome(), step.expected_gift != 0) << step.day << " " << step.hour;
    if (step.expected_gift == 0) {
      EXPECT_TRUE(dialogs_.opened.empty());
      EXPECT_EQ(callbacks_, 1);
      continue;
    }
    ASSERT_EQ(dialogs_.GiftIds(), std::vector<int>{step.expected_gift});
    EXPECT_EQ(dialogs_.opened[0].path, "Prefabs/GiftOnlyDialog");
    EXPECT_TRUE(dialogs_.opened[0].is_auto_pop);
    // The callback stays pending while the dialog is open; closing it, here as not taken, must
    // raise the count to 1.
    EXPECT_EQ(callbacks_, 0) << "waits for the dialog";
    dialogs_.CloseAll(false);
    EXPECT_EQ(callbacks_, 1);
  }
  EXPECT_EQ(DB::GiftStalls().GiftsAutoPopCount().at(3201), 3);
  EXPECT_EQ(DB::GiftStalls().GiftsLastPopLevel().at(3202), 17);

  // Small-amount gifts spent: the ordinary list in priority order.
  SpendAllLimits(3202);
  SpendAllLimits(3203);
  SetCount(PropType::Money, 0);
  SetCount(PropType::Energy, 0);
  const int ordinary[] = {3001, 3002, 3501, 3502};
  std::vector<int> popped;
  for (int i = 0; i < 4; ++i) {
    dialogs_.opened.clear();
    EnterHome();
    for (int id : dialogs_.GiftIds()) {
      popped.push_back(id);
    }
    dialogs_.CloseAll(false);
  }
  EXPECT_EQ(popped, std::vector<int>(std::begin(ordinary), std::end(ordinary)));
  std::vector<int> slots;
  // 3001 and 3002 popped later but got no slot, since both were already held.
  for (const GiftData& data : Gifts().GetGiftsInMainScene()) {
    slots.push_back(data.Gift().Id);
  }
  EXPECT_EQ(slots, (std::vector<int>{3201, 3202}))
      << "3201 took a new slot at its third pop, after the first expired";
}

TEST_F(GiftTest, StorePricedGiftsWaitForTheStore) {
  // A new manager hasn't heard that the store is ready. The free gift 3501 and the coin gift 3502
  // pass anyway, as they need no store price.
  Gifts().ResetInstance();
  Gifts().Init();
  EXPECT_FALSE(Gifts().CheckIAPInitialCompletion(Row(3201)));
  EXPECT_TRUE(Gifts().CheckIAPInitialCompletion(Row(3501)));
  EXPECT_TRUE(Gifts().CheckIAPInitialCompletion(Row(3502)));
  EventSender::ScheduleEvent<IAPInitFinishedEvent>(nullptr);
  EXPECT_TRUE(Gifts().CheckIAPInitialCompletion(Row(3201)));
}

TEST_F(GiftTest, AStoreReadyBeforeTheFirstInitIsSeen) {
  struct ReadyStore final : IStoreReadiness {
    bool IsInitialized() const override { return true; }
  } store;
  Gifts().ResetInstance();
  // Set before Init, because no finished event is sent in this test and Init must find the store
  // ready by itself. The pointer is withdrawn before the check, since store is local and the
  // answer has to be remembered.
  GiftManager::SetStoreReadiness(&store);
  Gifts().Init();
  GiftManager::SetStoreReadiness(nullptr);
  EXPECT_TRUE(Gifts().CheckIAPInitialCompletion(Row(3201)));
}

TEST_F(GiftTest, EveryAutomaticPopCallsBackExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(testing::RecordingGiftDialogs&)> arrange;
    bool opens;
  };
  const Case cases[] = {
      {"small-amount gift", [](testing::RecordingGiftDialogs&) {}, true},
      {"no-ads gift",
       [](testing::RecordingGiftDialogs&) {
         DB::GameUser().SetLevel(9);
         DB::GiftNoAds().SetPlayInterstitialSuccessCount(3);
       },
       true},
      {"nothing eligible",
       [](testing::RecordingGiftDialogs&) {
         for (int id : {3201, 3202, 3203, 3001, 3002, 3501, 3502}) {
           SpendAllLimits(id);
         }
       },
       false},
      {"dialog template cannot open", [](testing::RecordingGiftDialogs& dialogs) { dialogs.refuse = true; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from emptied records and an initialised manager, and arrange comes last, as
    // the resets before it would wipe the limits or the refusal it sets.
    store_.DeleteAll();
    StartRecords();
    Gifts().Init();
    DB::GameUser().SetLevel(5);
    dialogs_ = {};
    callbacks_ = 0;
    c.arrange(dialogs_);
    const bool opened = Pop(GiftTriggerPosition::ExitGameInterstitialPlaySuccessAfter);
    EXPECT_EQ(opened, c.opens);
    // Where a dialog opened, this close triggers the callback; where none did, it must already
    // have run during Pop. Either way the total is 1.
    dialogs_.CloseAll(true);
    EXPECT_EQ(callbacks_, 1);
  }
  EXPECT_FALSE(Gifts().TryAutoPopGift(GiftTriggerPosition::Endless)) << "no callback is fine";
}

TEST_F(GiftTest, FreeAndCoinTakes) {
  int events = 0;
  EventListener listener;
  listener.AddListen<GiftManager::GiftPurchaseSuccessEvent>(
      [&events](const GiftManager::GiftPurchaseSuccessEvent&) { ++events; });
  const GiftData coin = *Gifts().MakeGiftData(Row(3502), false, 0);
  EXPECT_EQ(coin.BuyType, GiftBuyType::GoldCoin);
  EXPECT_EQ(coin.BuyCostGoldCoin, 600);
  SetCount(PropType::Money, 500);
  // A price of 600 against 500 coins is refused with no change; with 700 the take leaves 100 and
  // adds the reward.
  EXPECT_FALSE(Gifts().GoldCoinPurchaseSuccess(coin)) << "too few coins";
  EXPECT_EQ(Count(PropType::Money), 500);
  EXPECT_EQ(events, 0);
  SetCount(PropType::Money, 700);
  const int hints = Count(PropType::StationPlus);
  EXPECT_TRUE(Gifts().GoldCoinPurchaseSuccess(coin));
  EXPECT_EQ(Count(PropType::Money), 100);
  EXPECT_EQ(Count(PropType::StationPlus), hints + 2);
  EXPECT_EQ(events, 1);

  const GiftData free_gift = *Gifts().MakeGiftData(Row(3501), false, 0);
  Gifts().GoldCoinPurchaseSuccess(free_gift);
  EXPECT_EQ(events, 1) << "the coin button takes only coin gifts";
  Gifts().FreePurchaseSuccess(free_gift);
  EXPECT_EQ(Count(PropType::Money), 200);
  EXPECT_EQ(events, 2);
}

TEST_F(GiftTest, AStorePurchaseOfAGiftIsRecordedNotGrantedAgain) {
  const int coins = Count(PropType::Money);
  // The manager reacts to the event itself. It writes the count and 10 points but leaves the coins
  // alone, as granting here would pay the rewards out twice.
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(3001)), true,
                                                 "t1");
  EXPECT_EQ(DB::GiftStalls().GiftsBoughtCount().at(3001), 1);
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 10);
  EXPECT_EQ(Count(PropType::Money), coins);
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(3002)),
                                                 false, "t2");
  EXPECT_EQ(DB::GiftStalls().GiftsBoughtCount().at(3002), 1);
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 10) << "a delivery without a buy button adds no points";
}

}  // namespace
}  // namespace escape
