/*
 * Checks the season pass from the first point scored to the rollover into the next issue. Score
 * raises the level, levels make reward cells due, and claims and the purchase are recorded in the
 * data so that repeats give nothing. Tests act through Pass(), move time with RefreshAt and read
 * the outcome from Data(). Popups and the end of an issue depend on that refreshed state, so a
 * test refreshes before it expects a new state.
 */
#include <gtest/gtest.h>

#include "PassTestBed.h"
#include "framework/EventListener.h"
#include "meta/LevelWonRewards.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

class BattlePassTest : public testing::PassTest {
 protected:
  // Score straight to a level of the eleven-row track (10 points a level).
  static void ReachLevel(int level) { Pass().AddScore(10 * (level - Pass().Level())); }
  static bool Buy() { return Pass().BuySuccess(*Entry(1401), "order-1"); }
};

TEST_F(BattlePassTest, WonLevelsRaiseThePassLevelUntilTheTopWhereTheBarStaysFull) {
  EXPECT_EQ(Data().State, 3);
  EXPECT_EQ(Pass().MaxLevel(), 9) << "eleven rows: the last is the grand prize";
  LevelWonRewards::OnLevelWon(0);  // 10 points
  EXPECT_EQ(Data().Level, 1);
  EXPECT_TRUE(Pass().IsLevelUp());
  EXPECT_EQ(Data().BeforeLevelInHome, 0);
  EXPECT_EQ(Data().ScoreAnimInHome, 10);
  EXPECT_EQ(Data().ScoreAnimInPanel, 10);

  // 75 points from level 1 are seven levels and a rest of 5. The next 30 make 35: ten lead to
  // level 9, and what remains is cut to the full bar of 10.
  Pass().AddScore(10 * 7 + 5);
  EXPECT_EQ(Data().Level, 8);
  EXPECT_EQ(Data().Score, 5);
  EXPECT_EQ(Data().BeforeLevelInPanel, 0) << "the pending animation keeps its start";
  Pass().AddScore(30);
  EXPECT_EQ(Data().Level, 9);
  EXPECT_EQ(Data().Score, 10) << "at the top the bar is full";
  Pass().AddScore(30);
  EXPECT_EQ(Data().Level, 9);
  EXPECT_EQ(Data().Score, 10);

  EXPECT_EQ(Pass().GetLevelScore(9), Row(9).Score);
  EXPECT_EQ(Pass().GetLevelScore(12), Row(9).Score) << "beyond the top: the top row's score";
  platform::ScopedLogCapture log;
  BattlePass::LevelVictory(7);
  EXPECT_TRUE(log.Contains("no LevelGotExp for difficulty 7"));
}

// A player at level 9: the pass is announced, not yet open.
class PreviewPassTest : public BattlePassTest {
 protected:
  int StartLevel() const override { return 9; }
};

TEST_F(PreviewPassTest, ScoreCountsOnlyWhileThePassRuns) {
  EXPECT_EQ(Data().State, 7) << "previewed below the unlock level";
  BattlePass::LevelVictory(2);
  EXPECT_EQ(Data().Score, 0);
  EXPECT_EQ(Pass().GetAllCanGetReward().LevelList.size(), 1u) << "a previewed pass has the Start bit";

  // Level 12 unlocks the pass, but the refresh falls at the window's end, so it goes to Ending
  // without having run.
  DB::GameUser().SetLevel(12);
  RefreshAt("20260202000000");
  EXPECT_EQ(Data().State, 9) << "past the window: Ending";
  BattlePass::LevelVictory(2);
  EXPECT_EQ(Data().Score, 0);
}

TEST_F(BattlePassTest, EachCellIsClaimedOnceAndTheOfferUnlocksThePaidTrack) {
  BattlePassRewardInfo due = Pass().GetAllCanGetReward();
  EXPECT_EQ(due.LevelList, (std::vector<int>{0}));
  EXPECT_EQ(due.RewardData, (std::vector<RewardData>{{0, 10}}));

  const int coins = Count(PropType::Money);
  // The second argument picks the track, false being the free one. The repeated call checks that
  // the cell noted in FreeGotRewards blocks another grant.
  Pass().GetLevelReward(Row(0), false);
  Pass().GetLevelReward(Row(0), false);
  EXPECT_EQ(Count(PropType::Money), coins + 10) << "a claimed cell is not granted again";
  EXPECT_EQ(Data().FreeGotRewards, (std::vector<int>{0}));
  EXPECT_TRUE(Data().IsGuided);

  EXPECT_FALSE(Pass().BuySuccess(*Entry(1301), "order-0")) << "another offer";
  EXPECT_FALSE(Data().IsBought);
  int bought = 0;
  EventListener listener;
  listener.AddListen<BattlePassBoughtEv>([&](const BattlePassBoughtEv&) { ++bought; });
  const int seats = Count(PropType::StationPlus);
  EXPECT_TRUE(Buy());
  EXPECT_TRUE(Data().IsBought);
  EXPECT_EQ(Count(PropType::StationPlus), seats + 1) << "the paid reward of level 0 at once";
  EXPECT_EQ(Data().PaidGotRewards, (std::vector<int>{0}));
  // A repeated delivery still reports success, but neither the reward nor the bought event comes a
  // second time.
  EXPECT_TRUE(Buy()) << "a second delivery gives nothing more";
  EXPECT_EQ(Count(PropType::StationPlus), seats + 1);
  EXPECT_EQ(bought, 1);

  ReachLevel(9);
  due = Pass().GetAllCanGetReward();
  EXPECT_EQ(due.LevelList.size(), 9u * 2 + 1) << "levels 1 to 9 on both tracks, and the grand prize";
  EXPECT_EQ(due.LevelList.back(), 10);
  int all = 0;
  listener.AddListen<BattlePassGotAllRewardEvent>([&](const BattlePassGotAllRewardEvent&) { ++all; });
  Pass().GetAllReward(due);
  // Level 0 gave 10 coins earlier, levels 1 to 9 give 10 each, and the grand prize adds 100, so
  // 200 in total. The paid track adds nine seats to the one granted at purchase.
  EXPECT_EQ(Count(PropType::Money), coins + 10 + 90 + 100);
  EXPECT_EQ(Count(PropType::StationPlus), seats + 10);
  EXPECT_TRUE(Data().IsGotLastReward);
  EXPECT_TRUE(Pass().GetAllCanGetReward().LevelList.empty());
  // due is a stale list by now; the grant checks what has been claimed and does not rely on the
  // list.
  Pass().GetAllReward(due);
  EXPECT_EQ(Count(PropType::Money), coins + 200) << "a claim list used twice grants once";
  EXPECT_EQ(all, 1);
}

TEST_F(BattlePassTest, RewardsMergeByKindInTheOrderTheyFirstAppear) {
  EXPECT_EQ(BattlePass::MergeByType({{0, 10}, {11, 1}, {0, 5}, {12, 2}, {11, 3}}),
            (std::vector<RewardData>{{0, 15}, {11, 4}, {12, 2}}));
  // Levels 0 to 9 of the paid track sum to ten of kind 10, followed by the grand prize's 100
  // coins.
  EXPECT_EQ(BattlePassBuyPanel::ShownRewards(Pass()), (std::vector<RewardData>{{10, 10}, {0, 100}}))
      << "the paid track summed, in the panel's order";
  EXPECT_FLOAT_EQ(BattlePass::ProgressStepSeconds(0, 3), 0.5f);
  EXPECT_FLOAT_EQ(BattlePass::ProgressStepSeconds(3, 3), 0.5f);
  EXPECT_FLOAT_EQ(BattlePass::ProgressStepSeconds(8, 2), 0.25f);
}

// Each rollover here takes the same steps: a refresh past the window brings Ending, SetEndPop
// confirms the end, the next refresh starts cooling, and a refresh after the cooling day opens the
// next issue.
TEST_F(BattlePassTest, AnEndedIssueRollsOverIntoTheNextTrackAndWrapsAfterTheLast) {
  Pass().StartGuide();
  ReachLevel(3);
  EXPECT_EQ(DB::ActivityCenter().GetBattlePassOpenCount(BattlePassType::Home), 1);
  EXPECT_EQ(Data().IssueIndex, 1);
  EXPECT_EQ(Data().DayPopCount, 2);

  EXPECT_EQ(RefreshAt("20260202000100").State, 9) << "Ending";
  EXPECT_EQ(RefreshAt("20260202000200").State, 9) << "until the end tip was shown";
  Pass().SetEndPop();
  EXPECT_EQ(RefreshAt("20260202000300").State, 17) << "Ended, cooling for a day";
  const BattlePassData& next = RefreshAt("20260203000000");
  EXPECT_EQ(next.State, 3);
  EXPECT_EQ(next.IssueIndex, 2);
  EXPECT_EQ(next.Level, 0);
  EXPECT_TRUE(next.IsGuided) << "the guide runs once per player";
  EXPECT_EQ(Pass().MaxLevel(), 1) << "issue 2's track";
  EXPECT_EQ(DB::ActivityCenter().GetBattlePassOpenCount(BattlePassType::Home), 2);

  // Issue 2 opened on 3 February, and its window has closed by 3 March; after the cooling day the
  // index returns to 1.
  RefreshAt("20260303000100");
  Pass().SetEndPop();
  RefreshAt("20260303000200");
  EXPECT_EQ(RefreshAt("20260304000000").IssueIndex, 1) << "no issue 3: back to the first";
}

TEST_F(BattlePassTest, TheCheckedInPanelPopsAtMostAsOftenAsTheDayAndTheCoolingAllow) {
  Pass().StartGuide();
  // Adds exactly one level and then asks for the popup, as a won level would. DayPopCount holds
  // the pops left today, starting from 2.
  const auto level_up = [] {
    Pass().AddScore(10);
    return Pass().TryAutoPop(false);
  };
  level_up();
  EXPECT_EQ(Data().DayPopCount, 1) << "the first level-up pops the panel";
  level_up();
  level_up();
  EXPECT_EQ(Data().DayPopCount, 1) << "within the cooling hour: no pop";
  RefreshAt("20260105110001");
  level_up();
  EXPECT_EQ(Data().DayPopCount, 0);
  // The cooling hour is over again, but the day's two pops are used up, so the count stays at 0
  // until the date changes.
  RefreshAt("20260105130000");
  level_up();
  EXPECT_EQ(Data().DayPopCount, 0) << "two a day";
  RefreshAt("20260106090000");
  EXPECT_EQ(Data().DayPopCount, 2) << "a new day refills";
}

TEST_F(PreviewPassTest, AutoPopsTellThePreviewOnceAndTheEndOnce) {
  Pass().TryAutoPop(false);
  EXPECT_TRUE(Data().IsPreviewPop);

  // Moves the same pass from preview straight to Ending, where the automatic popup marks the end
  // tip as shown and sends the end event.
  DB::GameUser().SetLevel(12);
  RefreshAt("20260202000000");
  int ended = 0;
  EventListener listener;
  listener.AddListen<BattlePassTimeEndEvent>([&](const BattlePassTimeEndEvent&) { ++ended; });
  Pass().TryAutoPop(false);
  EXPECT_TRUE(Data().IsEndPop);
  EXPECT_EQ(ended, 1);

  clock_.synchronised = false;
  EXPECT_EQ(Pass().TryAutoPop(true), nullptr) << "no server time: nothing opens";
}

}  // namespace
}  // namespace escape
