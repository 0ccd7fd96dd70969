/*
 * Plays a board for each cause of failure and reads the scene's journal and the game state to see
 * when the level fails. A failure has two stages: "wait fail" with the cause puts the state to
 * RunningButWillFail, and once the animations have ended "show revive" with the same cause puts it
 * to FailWaitRevive. Lost men and bombs start the first stage during the tap, while a blocked
 * board is checked again after a delay. ContentAt takes tiles, two to a cell, so tile (0, 4) is
 * the hole at cell (0, 2).
 */
#include <gtest/gtest.h>

#include "FailureLevels.h"
#include "RuleLevel.h"
#include "puzzle/model/EscapeBarrierGroupData.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// Compares whole entries, unlike JournalOf, which is given only the leading words and so also
// finds entries with an unexpected cause.
std::size_t Count(RuleLevel& level, const std::string& line) {
  std::size_t count = 0;
  for (const std::string& entry : level.Scene().Journal()) {
    count += entry == line ? 1 : 0;
  }
  return count;
}

TEST(FailureServiceTest, ALostManFailsDuringTheTapButTheScreenWaitsForTheTapsAnimations) {
  // InsideStart is left out because it leaves no animation to wait for; the next test covers it.
  for (const ProcessEndMode mode : {ProcessEndMode::NextStep, ProcessEndMode::Manual}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(DeadPoolLevel().Documents(), mode);
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

    // The state must change within the tap itself, before a single frame has run.
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
    EXPECT_EQ(Count(level, "wait fail 0"), 1u);
    EXPECT_TRUE(level.Scene().LockReasons().contains("wait_revive"));
    // The men were lost before any of the tap's animations existed; the wait must not pass on that.
    level.RunFrames(30);
    EXPECT_TRUE(level.Scene().JournalOf("show revive").empty());
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);

    // Only now may the second stage follow, and a few frames are enough for it.
    level.FinishAnimations();
    level.RunFrames(4);
    EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 0"});
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
    EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::CollectDead);

    // Once failing, nothing fails it again.
    EXPECT_FALSE(level.Rules().Fail().TryFailGame_AfterManCollectFail());
    // Both entry points must refuse while the state is already a failing one, or the revive screen
    // would be shown twice.
    EXPECT_FALSE(level.Rules().Fail().TryFailGame_AfterClickProcessed());
    level.RunFrames(50);
    EXPECT_EQ(level.Scene().JournalOf("wait fail").size(), 1u);
    EXPECT_EQ(level.Scene().JournalOf("show revive").size(), 1u);
  }
}

TEST(FailureServiceTest, AnAnimationFreeFailureStillShowsTheScreenOnlyOnALaterFrame) {
  RuleLevel level(DeadPoolLevel().Documents(), ProcessEndMode::InsideStart);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Even with nothing to wait for, the screen must not open inside the tap's own call; one frame
  // later it does.
  EXPECT_TRUE(level.Scene().JournalOf("show revive").empty());
  level.RunFrames(1);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 0"});
}

TEST(FailureServiceTest, ABlockedBoardFailsOnlyAfterTheDelayAndTheAnimations) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Guards the test itself: without pending animations the later frames would prove nothing about
  // waiting for them.
  ASSERT_GT(level.Processes().PendingCount(), 0u);
  EXPECT_TRUE(level.Rules().Fail().CheckIsMapBlocked());

  // Eleven frames are still inside the delay, although the board is blocked from the tap on.
  level.RunFrames(11);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  // Past the delay the check waits for the running men.
  level.RunFrames(10);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);

  level.FinishAnimations();
  level.RunFrames(8);
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 1"});
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 1"});
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlocked);
  level.RunFrames(50);
  EXPECT_EQ(level.Scene().JournalOf("wait fail").size(), 1u);
}

TEST(FailureServiceTest, ABlockedBoardFailsNoEarlierThanTheDelayAndAFrame) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::InsideStart);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // With no animations the delay stands alone: nothing after 11 frames, the failure by frame 14
  // and the screen by frame 15.
  level.RunFrames(11);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  level.RunFrames(3);
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 1"});
  level.RunFrames(1);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 1"});
}

TEST(FailureServiceTest, ABoardThatOpensAgainWithinTheDelayDoesNotFail) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::InsideStart);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.RunFrames(5);
  // The blue wall leaves by carrier: the red men behind it can walk again.
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));
  // Tile (2, 2) is cell (1, 1), a blue block. With the carrier prepared, the tap takes the men
  // away instead of sending them to a hole.
  ASSERT_TRUE(level.Tap(level.ContentAt(2, 2)));
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  // Forty frames go far past the delay, so a recheck that relied on the blocked result from before
  // would show up here.
  level.RunFrames(40);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
}

TEST(FailureServiceTest, TheRecheckDoesNotFailALevelThatBeganFailingWhileItWaited) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Fourteen frames are enough to pass the delay, so the recheck is now held up only by the
  // animations left pending in Manual mode.
  level.RunFrames(14);
  // A dead-pool failure starts while the recheck waits for the animations.
  ASSERT_TRUE(level.Rules().Fail().TryFailGame_AfterManCollectFail());
  level.FinishAnimations();
  level.RunFrames(30);

  // One entry with cause 0 shows that the recheck looked at the state again after its wait;
  // otherwise a second entry with cause 1 would follow.
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 0"});
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 0"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::CollectDead);
}

TEST(FailureServiceTest, MenShutInByARaisedBarrierFailWithTheBarrierCause) {
  RuleLevel level(BarrierLevel().Documents(), ProcessEndMode::NextStep);
  // Raised by hand, so the check runs on a shut board without a tap before it.
  level.Data().MapData().FindBarrierGroup(1)->IsUp = true;
  EXPECT_TRUE(level.Rules().Fail().CheckIsMapBlocked());
  // Both answers are true together: the board is blocked as it stands, but men could be collected
  // if the barrier were not counted. That goes with cause 3 instead of the plain 1.
  EXPECT_TRUE(level.Rules().Fail().CheckIsCollectEnableByIgnoreUpDownBarrier());

  // False means only that nothing has failed yet. The call starts the delayed recheck, which fails
  // the level within the next 16 frames.
  EXPECT_FALSE(level.Rules().Fail().TryFailGame_AfterClickProcessed());
  level.RunFrames(16);
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 3"});
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 3"});
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlockedByBarrier);
}

TEST(FailureServiceTest, AManBombGoingOffUnderItsMenFailsAtTheTap) {
  RuleLevel level(ManBombLevel().Documents(), ProcessEndMode::NextStep);
  // Tile (4, 4) is the blue hole. Its tap is the one step the bomb over the red men had left.
  ASSERT_TRUE(level.Tap(level.ContentAt(4, 4)));

  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 4"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
  level.RunFrames(5);
  EXPECT_TRUE(level.Scene().JournalOf("show revive").empty());
  level.FinishAnimations();
  level.RunFrames(5);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 4"});
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::ManBomb);
}

TEST(FailureServiceTest, ASpentBombHoleFailsAfterTheTapAndTheScreenWaitsForItsAnimations) {
  RuleLevel level(BombHoleLevel().Documents(), ProcessEndMode::NextStep);
  // The red hole is tapped, yet the step is taken from the blue hole's limit of one while its four
  // men still stand on the board.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 2"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
  level.RunFrames(5);
  EXPECT_TRUE(level.Scene().JournalOf("show revive").empty());
  level.FinishAnimations();
  level.RunFrames(5);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 2"});
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::BombFire);
  // The blocked-board recheck has had time to run as well and must not add a second failure.
  level.RunFrames(30);
  EXPECT_EQ(level.Scene().JournalOf("wait fail").size(), 1u);
}

TEST(FailureServiceTest, ManBombTilesWithoutTheBoardsOwnMenFailNothing) {
  RuleLevel level(ManBombLevel().Documents(), ProcessEndMode::NextStep);
  EXPECT_FALSE(level.Rules().Fail().TryFailGame_ManBomb({}));
  // Tile (2, 0) lies in cell (1, 0), which this level leaves empty, and (40, 40) lies outside the
  // board of 8 x 8 tiles. Neither may count as a bombed man.
  EXPECT_FALSE(level.Rules().Fail().TryFailGame_ManBomb({TileCoord(2, 0), TileCoord(40, 40)}));
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
}

TEST(FailureServiceTest, ABoardWithoutIdleMenIsNeverBlocked) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));
  // The blue men go first, since no hole takes them and they would stay idle on the map.
  ASSERT_TRUE(level.Tap(level.ContentAt(2, 2)));
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.FinishAnimations();
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.FinishAnimations();
  EXPECT_FALSE(level.Rules().Fail().CheckHasIdleManOnMap());
  // The hole is dead and still the board is not blocked: without idle men there is nobody left to
  // be shut in.
  EXPECT_TRUE(level.Rules().Fail().CheckAllHoleIsDead());
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
}

TEST(FailureServiceTest, AReleasedLevelRunsNoWaitAnyMore) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::InsideStart);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // The tap has started the delayed recheck. Release must end it, so 40 frames, far beyond the
  // delay, bring no failure.
  level.Rules().Release();
  level.RunFrames(40);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
}

}  // namespace
}  // namespace escape::test
