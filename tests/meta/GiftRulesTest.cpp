/*
 * Runs the gift managers against the shipped gift tables and a clock the tests set by hand, then
 * reads the outcome from the stored player data. A typical pass moves the clock with SetDay, lets
 * RefreshData do the daily upkeep, and asks for an automatic pop, which the recording dialogs note
 * instead of showing. That order matters, because upkeep is what notices a new day and resets or
 * decays the stored values. Rows of a step table share one player, so a row builds on what the
 * earlier rows left behind and cannot be moved freely.
 */
#include <set>

#include "GiftTestBed.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/StoreDataChangeManager.h"
#include "meta/gift/GiftNoAdsManager.h"
#include "meta/gift/GiftPopConditionLabelGetters.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"

namespace escape {
namespace {

using testing::GiftTest;
using ConditionType = GiftCombinationManager::ConditionType;

class GiftRulesTest : public GiftTest {
 protected:
  void SetUp() override {
    GiftTest::SetUp();
    // Subscribed after the base set-up, so stall_changes_ counts only the changes a test causes
    // itself.
    listener_.AddListen<GiftManager::GiftStallChangeEvent>(
        [this](const GiftManager::GiftStallChangeEvent&) { ++stall_changes_; });
  }
  void TearDown() override {
    // The callback captures this fixture, so it is detached before the base tear-down starts
    // taking the game state apart.
    listener_.Dispose();
    GiftTest::TearDown();
  }
  static GiftCombinationManager& Combination() { return GiftCombinationManager::Instance(); }
  // Announces a purchase through the event alone; no order goes through a store. Tests pass the
  // number of a gift, such as 3304, so they rely on the gift and its store entry sharing it.
  static void Bought(int store_id) {
    EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(store_id)),
                                                   true, "t");
  }
  // The combination entrance's automatic pop; answers the gift opened, or 0.
  int CombinationPop() {
    // Cleared first because FirstGiftId reads the front of the list: a gift left from an earlier
    // pop would be reported again.
    dialogs_.opened.clear();
    int calls = 0;
    Combination().TryAutoPopGift([&calls] { ++calls; });
    const int opened = dialogs_.FirstGiftId();
    // Closing as not taken comes before the count is checked, so the callback is counted whether
    // it runs at once or when the dialog closes. It must run exactly once even when no gift opens
    // and the answer is 0.
    dialogs_.CloseAll(false);
    EXPECT_EQ(calls, 1);
    return opened;
  }
  // The home chain's automatic pop; answers the gift opened, or 0.
  int HomePop() {
    // Does no upkeep of its own, unlike EnterHome. A test that changes the day calls RefreshData
    // before this, or the pop is judged on the previous day's counters.
    dialogs_.opened.clear();
    Pop(GiftTriggerPosition::ReturnMainScene);
    const int opened = dialogs_.FirstGiftId();
    dialogs_.CloseAll(false);
    return opened;
  }

  EventListener listener_;
  int stall_changes_ = 0;
};

TEST_F(GiftRulesTest, StallsFollowTheScore) {
  // The pairs sit on both sides of the limits: stall 2 starts at 100, stall 3 at 300 and stall 4
  // at 600. Negative points count as stall 1, and nothing lies above stall 4.
  const std::pair<int, int> cases[] = {{-5, 1},  {0, 1},   {99, 1},  {100, 2},
                                       {299, 2}, {300, 3}, {600, 4}, {5000, 4}};
  for (const auto& [point, stall] : cases) {
    EXPECT_EQ(Gifts().CalculateStall(point), stall) << point;
  }
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 1) << "a new player";
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 0);
  EXPECT_EQ(DB::GiftStalls().LastPurchasePointUpTime(), "20260101000000");

  // The first argument is a number of points, not a stall. Setting 80 directly leaves the lifetime
  // total alone, so after UpStall(50) the points are 130, past the limit of 100, while the total
  // is only 50.
  Gifts().SetCurrentStall(80, false);
  SetDay(2, 15);
  Gifts().UpStall(50);
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 130);
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 2);
  EXPECT_EQ(stall_changes_, 1);
  EXPECT_EQ(DB::GiftStalls().TotalPurchasePoint(), 50);
  // The purchase happens at 15:00 but the stamp is the midnight of that day. Both the up and the
  // down time get it, so decay is counted in whole days from the purchase.
  EXPECT_EQ(DB::GiftStalls().LastPurchasePointUpTime(), "20260102000000");
  EXPECT_EQ(DB::GiftStalls().LastPurchasePointDownTime(), "20260102000000");
  // 130 + 2000 would be 2130, and the stored points stop at 1000. The total keeps the full 50 +
  // 2000.
  Gifts().UpStall(2000);
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 1000) << "capped";
  EXPECT_EQ(DB::GiftStalls().TotalPurchasePoint(), 2050) << "uncapped";

  // Stall 9 does not exist. The repair brings it down to 4 and also moves the points from 1000 to
  // 600, the lower limit of stall 4, so the stall and its points agree again.
  DB::GiftStalls().SetCurrentStall(9);
  EXPECT_EQ(Gifts().GetCurrentStall(), 4) << "a plain read repairs the stored stall first";
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 4);
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 600);
}

TEST_F(GiftRulesTest, AStallNeverSetUpIsMadeAtTheFirstRead) {
  // Puts the stored data in the state of a player whose stall was never made. The read below has
  // to write stall 1 back before it can answer, which is why it comes ahead of the checks on the
  // stored value.
  DB::GiftStalls().SetCurrentStall(0);
  DB::GiftStalls().SetPurchasePoint(-1);
  ASSERT_NE(Gifts().GetGiftStallConfig(), nullptr);
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 1);
  EXPECT_FALSE(Gifts().GetGiftIdsByCurrentStall().empty());
}

// Stall 2 decays by {3: 20, 7: 40}: each day without a purchase is charged once, by its rank in the streak.
TEST_F(GiftRulesTest, DecayChargesEachNoBuyDayOnceWhateverTheClockDoes) {
  // 250 points on day 1 put the player in stall 2, the one whose decay is tested, and start the
  // streak of days without a purchase.
  Gifts().UpStall(250);
  struct Step {
    int day;
    int expected_point;
  };
  // The rate depends on the rank in the streak: nothing for the first two days, 20 from the third,
  // 40 from the seventh. A day already charged is not charged again, so going back to day 6 and
  // forward to day 8 leaves 130 as it is.
  const Step steps[] = {
      {6, 190},  // five days away: 0 + 0 + 20 + 20 + 20
      {6, 190},  // again the same day
      {7, 170},  // day 6 of the streak
      {8, 130},  // day 7
      {6, 130},  // the clock set back two days
      {8, 130},  // and forward again
      {9, 90},   // day 8: 40, down to stall 1
      {20, 90},  // stall 1 does not decay
  };
  for (const Step& step : steps) {
    SetDay(step.day);
    Gifts().RefreshData();
    EXPECT_EQ(DB::GiftStalls().PurchasePoint(), step.expected_point) << "day " << step.day;
  }
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 1);
  // One change up when the 250 points arrived, and one down when 130 - 40 = 90 fell below 100.
  EXPECT_EQ(stall_changes_, 2);

  Gifts().UpStall(0);
  EXPECT_EQ(DB::GiftStalls().LastPurchasePointUpTime(), "20260120000000") << "a purchase worth 0 restarts";
  // With 90 points kept by the purchase worth 0, adding 200 gives 290, which is stall 2 again.
  // Twenty days without a purchase would cost points there, so an unchanged 290 shows that the
  // switch alone stops the decay.
  gift_const::GiftStallsDownIsOpen = 0;
  Gifts().UpStall(200);
  SetDay(40);
  Gifts().RefreshData();
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), 290) << "decay off";
}

TEST_F(GiftRulesTest, LabelRulesOfTheGroups) {
  // Every row sets all four player values, so no row depends on what the previous one left.
  struct Case {
    const char* name;
    std::vector<std::string> and_groups;
    std::vector<std::string> or_groups;
    int money, hint_used_today, level, purchases;
    bool expected;
  };
  // 500 coins fail LowCoins and 100 pass it; HintLover needs more than one hint used today. A
  // group name that cannot be resolved is skipped: beside a failing LowCoins it does not rescue
  // the result, but alone it leaves nothing to fail. The two EngagedNonPayer rows differ only in
  // the purchase count, which makes the excluded filter fail at 0 and pass at 1.
  const Case cases[] = {
      {"no groups", {}, {}, 500, 0, 5, 0, true},
      {"OR: the second group matches", {}, {"LowCoins", "HintLover"}, 500, 2, 5, 0, true},
      {"OR: none matches", {}, {"LowCoins", "HintLover"}, 500, 1, 5, 0, false},
      {"OR: the last resolvable group decides", {}, {"LowCoins", "Missing"}, 500, 0, 5, 0, false},
      {"OR: only a missing group", {}, {"Missing"}, 500, 0, 5, 0, true},
      {"AND: required", {"NewPlayer"}, {}, 500, 0, 5, 0, true},
      {"AND: required fails", {"NewPlayer"}, {}, 500, 0, 5, 1, false},
      {"AND: excluded must fail", {"EngagedNonPayer"}, {}, 500, 0, 11, 0, true},
      {"AND: excluded passes", {"EngagedNonPayer"}, {}, 500, 0, 11, 1, false},
      {"AND and OR both hold", {"NewPlayer"}, {"LowCoins"}, 100, 0, 5, 0, true},
      {"AND holds, OR fails", {"NewPlayer"}, {"LowCoins"}, 500, 0, 5, 0, false},
  };
  for (const Case& c : cases) {
    GameGift gift;
    gift.PopAndConditions = c.and_groups;
    gift.PopOrConditions = c.or_groups;
    SetCount(PropType::Money, c.money);
    DB::GiftStalls().SetDailyUsedHintPropCount(c.hint_used_today);
    DB::GameUser().SetLevel(c.level);
    DB::GiftStalls().SetInternalPurchaseTotalCount(c.purchases);
    EXPECT_EQ(Gifts().CheckMeetPopConditions(gift), c.expected) << c.name;
  }
}

TEST_F(GiftRulesTest, LabelsAreComputedOnlyForTheFiltersTested) {
  GameGift gift;
  // LowCoins already fails at 500 coins, so the AND check stops there and HintLover's label is
  // never computed.
  gift.PopAndConditions = {"LowCoins", "HintLover"};
  SetCount(PropType::Money, 500);
  EXPECT_FALSE(Gifts().CheckMeetPopConditions(gift));
  // A separate object is checked directly, because its label list shows which values were really
  // read: one entry, for the coins.
  GiftPopConditions conditions;
  conditions.InitPropCondition();
  EXPECT_FALSE(conditions.CheckMeetPopConditions(gift));
  ASSERT_EQ(conditions.Labels().Labels().size(), 1u);
  EXPECT_EQ(conditions.Labels().Labels()[0].first, "Money_Remaining_Count");

  // Without groups the answer is true straight away, and no label is computed for it.
  GameGift none;
  GiftPopConditions untouched;
  untouched.InitPropCondition();
  EXPECT_TRUE(untouched.CheckMeetPopConditions(none));
  EXPECT_TRUE(untouched.Labels().Labels().empty());
}

TEST_F(GiftRulesTest, TheLabelGetters) {
  // Pins the size of the getter table, so adding or removing a label means changing this number
  // too. The loop then checks that the name derived from a field is the name its entry is listed
  // under; the lookup by key depends on that.
  EXPECT_EQ(GiftPopConditionLabelGetters::GetMethodInfos().size(), 34u);
  for (const auto& info : GiftPopConditionLabelGetters::GetMethodInfos()) {
    EXPECT_EQ(GiftPopConditionLabelGetters::GetterName(info.Field), info.Name);
  }
  // Goes from key to getter name to table entry to value. An unknown name gives null, as the last
  // check of this test shows, so this helper is only for labels known to exist.
  const auto get = [](std::string_view key) {
    return GiftPopConditionLabelGetters::GetMethodInfo(GiftPopConditionLabelGetters::GetterName(key))->Get();
  };
  DB::GameUser().SetLevel(50);
  EXPECT_EQ(get("Levels_Since_Last_Buy"), 0) << "never bought";
  EXPECT_EQ(get("Days_Since_Last_Buy"), 0) << "never bought";
  // 50 - 42 = 8. Before this line the level was 50 as well, yet the label read 0: no purchase
  // means no distance, not the whole level.
  DB::GiftStalls().SetLastBoughtLevel(42);
  EXPECT_EQ(get("Levels_Since_Last_Buy"), 8);

  GameGift lapsed;
  lapsed.PopAndConditions = {"LapsedPayer"};
  DB::GiftStalls().SetInternalPurchaseTotalCount(1);
  // Bought on January 1 at 12:00. January 8 at 11:59 is one minute short of seven periods, so the
  // label says 6 and LapsedPayer fails; a minute later both change.
  DB::GiftStalls().SetLastBoughtTime("20260101120000");
  SetDay(8, 11, 59);
  EXPECT_EQ(get("Days_Since_Last_Buy"), 6) << "24-hour periods, not dates";
  EXPECT_FALSE(Gifts().CheckMeetPopConditions(lapsed));
  SetDay(8, 12);
  EXPECT_TRUE(Gifts().CheckMeetPopConditions(lapsed));
  // 06:00 on January 1 lies before the purchase, and the negative distance is given as 0.
  SetDay(1, 6);
  EXPECT_EQ(get("Days_Since_Last_Buy"), 0) << "a clock set back";
  EXPECT_EQ(GiftPopConditionLabelGetters::GetMethodInfo("GetNoSuchLabel"), nullptr);
}

TEST_F(GiftRulesTest, YesterdaysFavourite) {
  struct Case {
    std::vector<std::pair<ConditionType, int>> conditions;
    std::set<ConditionType> possible;
  };
  // The highest count wins. Hint and Freeze tied at 5 may both come out, but GoldCoin wins a tie
  // even when it is listed second. A sole entry wins with a count of 0, and an empty list gives
  // None.
  const Case cases[] = {
      {{}, {ConditionType::None}},
      {{{ConditionType::Refresh, 0}}, {ConditionType::Refresh}},
      {{{ConditionType::GoldCoin, 2}, {ConditionType::Hint, 5}, {ConditionType::Freeze, 5}},
       {ConditionType::Hint, ConditionType::Freeze}},
      {{{ConditionType::Hint, 5}, {ConditionType::GoldCoin, 5}}, {ConditionType::GoldCoin}},
      {{{ConditionType::Hint, 1}, {ConditionType::Refresh, 0}}, {ConditionType::Hint}},
  };
  for (const Case& c : cases) {
    std::set<ConditionType> seen;
    // Ties are broken at random, so the answers of forty seeds are gathered and compared as a set.
    // This catches an answer that should not occur and also a tied one that never comes up.
    for (int seed = 1; seed <= 40; ++seed) {
      Combination().SetRandomSeed(seed);
      seen.insert(Combination().GetConditionType(c.conditions));
    }
    EXPECT_EQ(seen, c.possible) << c.conditions.size();
  }
}

// The shipped lists: novice 3304 (coins); combination 3301 (coins), 3302 (hint), 3303 (freeze), each sold
// with the other two; loop 3401 (coins, index 1), 3402 (hint, 2), 3403 (freeze, 3).
TEST_F(GiftRulesTest, CombinationThenLoopGiftsOverDays) {
  // Written before the refresh because the refresh builds the day's loop order from it: hints were
  // used most, so index 2, the hint gift, leads.
  DB::GiftCombination().SetDailyUsedHintPropTimes(5);
  SetDay(1, 9);
  Gifts().RefreshData();
  EXPECT_EQ(DB::GiftCombination().DailyCombinationLoopGiftOrder().Get(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(DB::GiftCombination().ShowDailyCombinationLoopGiftOrderIndex(), 0);
  EXPECT_FALSE(Combination().GetGiftsInMainScene()) << "nothing on show before the day's first pop";

  EXPECT_EQ(CombinationPop(), 3304) << "novice first";
  EXPECT_EQ(Combination().GetGiftsInMainScene()->Gift().Id, 3304);
  EXPECT_EQ(CombinationPop(), 0) << "its one automatic pop is spent";
  Bought(3304);
  EXPECT_EQ(CombinationPop(), 3402) << "taken: the loop in the day's order";
  EXPECT_EQ(Combination().GetGiftsInMainScene()->Gift().Id, 3402);
  Bought(3402);
  EXPECT_EQ(CombinationPop(), 3401) << "3402 spent its pop: the order moves on";
  // This index is a position in the order {2, 1, 3}. Position 0 held 2, gift 3402; position 1
  // holds 1, gift 3401.
  EXPECT_EQ(DB::GiftCombination().ShowDailyCombinationLoopGiftOrderIndex(), 1);
  SetDay(1, 9 + 1);
  Gifts().RefreshData();
  EXPECT_EQ(DB::GiftCombination().ShowDailyCombinationLoopGiftIndex(), 1) << "the same day changes nothing";

  // Written while it is still day 1, so the refresh on day 2 sees these coins as yesterday's use.
  DB::GiftCombination().SetDailyUseGoldCoinTimes(3);
  SetDay(2, 9);
  Gifts().RefreshData();
  EXPECT_EQ(CombinationPop(), 3301) << "novice taken; yesterday's coins choose among the combinations";
  EXPECT_EQ(DB::GiftCombination().IsCombinationNoviceGift(), 0);
  // The gift on show is 3301, but buying 3302 settles the whole combination, which is why day 3
  // falls through to the loop.
  Bought(3302);
  EXPECT_EQ(DB::GiftCombination().IsPurchasedCombinationGift(), 1) << "an associated gift counts";

  SetDay(3, 9);
  Gifts().RefreshData();
  EXPECT_EQ(CombinationPop(), 3403) << "no combination eligible any more: the loop still gets its turn";
  EXPECT_EQ(Combination().GetGiftsInMainScene()->Gift().Id, 3403);
  // 3403 went on show on day 3 at 09:00. Day 4 at 10:00 is 25 hours later, past the limit; day 3
  // at 10:00 is one hour in. The answer follows the clock each time and is not remembered as
  // ended.
  SetDay(4, 10);
  EXPECT_TRUE(Combination().CheckShowTimeEnd(Row(3403))) << "ran out after 24 hours";
  SetDay(3, 10);
  EXPECT_FALSE(Combination().CheckShowTimeEnd(Row(3403))) << "a clock set back never ends it";
}

TEST_F(GiftRulesTest, NoAdsPopsByInterstitialsAFewTimesADay) {
  DB::GameUser().SetLevel(9);
  // The small-amount gifts are used up so that they cannot take a home pop. Another gift may still
  // open, so the loop compares with 3101 and not with 0.
  SpendAllLimits(3201);
  SpendAllLimits(3202);
  SpendAllLimits(3203);
  auto& counters = StoreDataChangeManager::Instance();
  struct Step {
    int day;
    int interstitials;
    bool expected_no_ads;
  };
  const Step steps[] = {
      {1, 2, false},  {1, 1, true},  // 3 reached
      {1, 4, false},  {1, 1, true},  // 5 more
      {1, 20, false},                // at most 2 a day
      {0, 20, false},                // the clock set back a day: still today's count
      {2, 3, true},                  // a new day starts again at 3
  };
  for (const Step& step : steps) {
    SetDay(step.day, 9);
    // The refresh has to come before the new plays are added: it starts the count again on a new
    // day and would otherwise wipe the plays of this row.
    Gifts().RefreshData();
    counters.AddInterstitialPlayCount(step.interstitials);
    EXPECT_EQ(HomePop() == 3101, step.expected_no_ads) << step.day << " +" << step.interstitials;
  }

  // Nine plays and no pop so far today satisfy the counting rules, which leaves the position as
  // the reason for the refusal.
  DB::GiftNoAds().SetPlayInterstitialSuccessCount(9);
  DB::GiftNoAds().SetAutoPopCount(0);
  EXPECT_FALSE(GiftNoAdsManager::Instance().TryAutoPopGift(GiftTriggerPosition::Endless, {}, false))
      << "a position not listed";
  DB::GameUser().SetLevel(8);
  EXPECT_FALSE(GiftNoAdsManager::Instance().GetNoAdPopGift()) << "at the unlock level exactly";
  DB::GameUser().SetLevel(9);
  // Turns off the automatic pop only. PopGift, the path of the icon, does not ask this rule.
  gift_no_ads_const::IsUseFollowConfig = 0;
  EXPECT_NE(HomePop(), 3101) << "the rule off";
  EXPECT_TRUE(GiftNoAdsManager::Instance().PopGift({}));
  EXPECT_FALSE(dialogs_.opened.back().is_auto_pop) << "the icon still opens it";
  DB::GameUser().SetNoAd(true);
  EXPECT_FALSE(GiftNoAdsManager::Instance().GetNoAdPopGift());
}

TEST_F(GiftRulesTest, AnEmptyInterstitialListNeverPops) {
  DB::GameUser().SetLevel(9);
  DB::GiftNoAds().SetPlayInterstitialSuccessCount(9);
  gift_no_ads_const::AutoPopPlayInterstitialCountCondition.clear();
  // Starts as true so that the final false proves the callback ran and reported that nothing was
  // taken.
  bool answered = true;
  EXPECT_FALSE(GiftNoAdsManager::Instance().TryAutoPopGift(
      GiftTriggerPosition::ReturnMainScene, [&answered](bool taken) { answered = taken; }, true));
  EXPECT_FALSE(answered);
}

// Small-amount group 1 holds 3201 (order 1) and 3202 (order 2), group 2 holds 3203 (order 1).
TEST_F(GiftRulesTest, SmallAmountGroupsDecideBeforeTheOrdinaryList) {
  SpendAllLimits(3201);
  // The player is at level 5 too, so 3202 has popped at the current level and is cooling. A
  // cooling gift still holds back the ordinary list; one with its limits spent does not.
  DB::GiftStalls().SetGiftsLastPopLevel(3202, 5);
  EXPECT_EQ(HomePop(), 3203) << "3201 spent, 3202 cooling: group 1 gives nothing, group 2 pops";
  EXPECT_EQ(HomePop(), 0) << "both in turn are cooling: nothing, and the ordinary list is not asked";
  // Four levels on, the cooling is over, and 3202 comes before 3203 because group 1 is asked
  // first.
  DB::GameUser().SetLevel(9);
  EXPECT_EQ(HomePop(), 3202);
  SpendAllLimits(3202);
  SpendAllLimits(3203);
  EXPECT_EQ(HomePop(), 3001) << "no small-amount gift can show: the ordinary list";
}

TEST_F(GiftRulesTest, DailyCountersResetOnceADayAndOnlyForward) {
  GameGift hint_lover;
  hint_lover.PopAndConditions = {"HintLover"};
  DB::GiftStalls().SetDailyUsedHintPropCount(2);
  struct Step {
    int day, hour;
    int expected_hints;
  };
  // Only a day later than the stamped one resets the counter. An earlier day leaves it alone, so
  // turning the clock back gives no fresh day.
  const Step steps[] = {
      {1, 9, 2},   // the first home entry ever only stamps the day
      {1, 23, 2},  // same day
      {0, 12, 2},  // the clock set back a day
      {2, 0, 0},   // the first entry of a new day, before any label is read
      {2, 8, 5},   // counted again during the day, kept
  };
  for (const Step& step : steps) {
    SetDay(step.day, step.hour);
    // The 5 marks the row that writes the counter before its refresh; finding 5 afterwards shows
    // that a second entry on the same day resets nothing.
    if (step.expected_hints == 5) {
      DB::GiftStalls().SetDailyUsedHintPropCount(5);
    }
    Gifts().RefreshData();
    EXPECT_EQ(DB::GiftStalls().DailyUsedHintPropCount(), step.expected_hints) << step.day << " " << step.hour;
    EXPECT_EQ(Gifts().CheckMeetPopConditions(hint_lover), step.expected_hints > 1);
  }
  EXPECT_EQ(DB::GiftStalls().LastRefreshPopConditionDataTime(), "20260102000000");
}

}  // namespace
}  // namespace escape
