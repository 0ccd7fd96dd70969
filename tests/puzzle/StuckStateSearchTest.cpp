#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "LevelDraft.h"
#include "StuckStateSearch.h"
#include "TestColours.h"
#include "puzzle/services/EscapePropService_UFO.h"

namespace escape::test {
namespace {

// Far more states than any board below reaches; a search that does not finish within it fails the test.
constexpr int kStateBudget = 1000;
constexpr unsigned kWalkSeed = 1;
constexpr int kWalkCount = 20;
constexpr int kMaxWalkSteps = 30;

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) {
    text += fault + "\n";
  }
  return text;
}

// Every state reachable by taps and revives at rest, in every end order, and random walks that also tap while
// animations run, must leave the level a move, a failure or a win.
void ExpectNoStuckState(const EscapeLevelDocuments& documents, const std::string& name) {
  StuckStateSearch search(documents);
  for (const EndOrder& order : AllEndOrders()) {
    SCOPED_TRACE(order.Name);
    const StuckSearchReport report = search.SearchAll(order, kStateBudget);
    EXPECT_TRUE(report.Complete) << "more than " << kStateBudget << " states";
    EXPECT_TRUE(report.Faults.empty()) << Lines(report.Faults);
    if (order.Mode == ProcessEndMode::NextStep) {
      std::cout << "[ stuck    ] " << name << ": " << report.StateCount << " states at rest\n";
    }
  }
  const StuckSearchReport walks = search.SearchRandom(kWalkSeed, kWalkCount, kMaxWalkSteps);
  EXPECT_TRUE(walks.Faults.empty()) << "random walks:\n" << Lines(walks.Faults);
}

class SampleLevelStuckStateTest : public ::testing::TestWithParam<int> {};

TEST_P(SampleLevelStuckStateTest, NoReachableStateIsStuck) {
  ExpectNoStuckState(RuleLevel::SampleLevel(GetParam()), "sample level " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, SampleLevelStuckStateTest,
                         ::testing::Range(1, RuleLevel::kSampleLevelCount + 1));

// A red and a blue hole, a block of each colour above them; one lane: a red box, then a blue box under ice
// whose one point of ice only a man walking into a hole melts.
EscapeLevelDocuments IcedBoxBehindARedBox() {
  LevelDraft draft(4, 3);
  draft.Hole(0, 0, kRed).Hole(2, 0, kBlue).Men(0, 2, kRed).Men(2, 2, kBlue);
  draft.Lanes({{{1, kRed, 4}, {2, kBlue, 4, false, 1}}});
  return draft.Documents();
}

// The only hole is frozen until four men have entered holes: no tap can ever move anyone.
EscapeLevelDocuments OnlyHoleFrozen() {
  MapElementProperty frozen;
  frozen.IceLimit = 4;
  LevelDraft draft(2, 3);
  draft.Hole(0, 0, kRed, frozen).Men(0, 2, kRed).Men(1, 2, kRed);
  draft.Lanes({{{1, kRed, 8}}});
  return draft.Documents();
}

// A red hole walled off from one of two red blocks; two red boxes, the front one under ice of 5.
EscapeLevelDocuments IcedBoxAndAWalledBlock() {
  LevelDraft draft(4, 3);
  draft.Hole(0, 0, kRed).Men(0, 2, kRed).Wood(2, 0).Wood(2, 1).Wood(2, 2).Men(3, 2, kRed);
  draft.Lanes({{{1, kRed, 4, false, 5}, {2, kRed, 4}}});
  return draft.Documents();
}

TEST(DraftedBoardStuckStateTest, NoReachableStateIsStuck) {
  ExpectNoStuckState(IcedBoxBehindARedBox(), "iced box behind a red box");
  ExpectNoStuckState(OnlyHoleFrozen(), "only hole frozen");
  ExpectNoStuckState(IcedBoxAndAWalledBlock(), "iced box and a walled block");
}

// The blue men wait on the station for a box whose ice nobody is left to melt: the level fails as blocked.
TEST(StuckLevelFailureTest, AnEmptiedBoardWithABoxStillToFillFailsAsBlocked) {
  RuleLevel level(IcedBoxBehindARedBox(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(4, 0)));
  level.FinishAnimations();
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.FinishAnimations();
  ASSERT_EQ(level.Data().StationData().SubStation(0)->UsedSeatCount(), 4);
  level.RunFrames(10);
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);

  level.RunFrames(10);

  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 1"});
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 1"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
}

// In the other order the blue men melt the ice on their way and the level is won: an emptied board is judged
// only once nothing moves any more.
TEST(StuckLevelFailureTest, TheSameBoxFilledInTheOtherOrderWins) {
  RuleLevel level(IcedBoxBehindARedBox(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.FinishAnimations();
  ASSERT_TRUE(level.Tap(level.ContentAt(4, 0)));
  level.FinishAnimations();
  level.RunFrames(30);

  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
}

// No tap on this board moves anyone, so none ran the check after a productive tap; a tap that moves nobody
// starts it, and further taps do not put the failure off.
TEST(StuckLevelFailureTest, ABoardBlockedFromTheStartFailsAfterATapThatMovesNobody) {
  RuleLevel level(OnlyHoleFrozen(), ProcessEndMode::NextStep);
  level.RunFrames(30);
  ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.RunFrames(10);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
  level.RunFrames(4);

  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 1"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
}

// The carrier's first man melts the front box's last ice. His men are on their way to that box from the
// moment they are counted, so the station does not claim it under them, nor can a station flight that lands
// at once turn it out before their own flights start; the station fills the next box once they have landed.
TEST(StuckLevelFailureTest, ACarrierThatMeltsItsBoxHoldsItUntilHisMenLand) {
  RuleLevel level(IcedBoxAndAWalledBlock(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.FinishAnimations();
  ASSERT_EQ(level.Data().StationData().SubStation(0)->UsedSeatCount(), 4);
  ASSERT_EQ(level.Data().GoalData().GoalItem(1)->IceRemainLockNum(), 1);
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));

  ASSERT_TRUE(level.Tap(level.ContentAt(6, 4)));

  EXPECT_EQ(level.Data().GoalData().GoalItem(1)->CollectedList().size(), 4u);
  EXPECT_EQ(level.Data().GoalData().GoalItem(1)->IceRemainLockNum(), 0);
  EXPECT_EQ(level.Data().StationData().SubStation(0)->UsedSeatCount(), 4);
  level.FinishAnimations();
  level.RunFrames(30);
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
}

TEST(StuckLevelFailureTest, ATapThatMovesNobodyOnAPlayableBoardFailsNothing) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.RunFrames(30);

  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
}

}  // namespace
}  // namespace escape::test
