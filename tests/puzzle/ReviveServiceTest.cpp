/*
 * Plays levels into a failure, revives them and checks that the board can go on or fails again by
 * itself. The usual path is to tap a hole, run animations and frames until the fail screen, call
 * Revive, end the flights and then compare state, journal and process labels. A revive changes the
 * data at once but finishes later, when its flights have ended, and only then releases the input
 * lock. How the processes end depends on the mode given to the level; in manual mode they stay
 * pending until the test ends them. What a test wants to compare, such as dead or seated men, has
 * to be read before the revive, which empties those lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "FailureLevels.h"
#include "LevelPlayer.h"
#include "RuleLevel.h"
#include "puzzle/model/EscapeBarrierGroupData.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeReviveService.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// The level scene's revive: lock, then release the lock in the completion.
void Revive(RuleLevel& level) {
  // The lock and its release have to use the same reason string, because the tests look it up by
  // that name. The completion holds the level by reference, so the level must outlive the revive.
  level.Scene().SetInteractEnable(false, "wait_revive");
  level.Rules().Revive().PostRevive([&level] { level.Scene().SetInteractEnable(true, "wait_revive"); });
}

// Plays the failure through to the fail screen.
void WaitForFailScreen(RuleLevel& level) {
  // Animations end first, then frames run so that the delayed failure can come up. A failed ASSERT
  // leaves only this helper, not the calling test, so a caller that must stop has to ask
  // HasFatalFailure.
  level.FinishAnimations();
  level.RunFrames(20);
  ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
}

// After a revive the level runs, its input is free, and it either has a move or fails again by itself.
void ExpectPlayableOrFailingAgain(RuleLevel& level) {
  // Holds only for revives that leave the level running; one that wins the level ends in Success
  // and needs its own checks.
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
  EXPECT_FALSE(level.Scene().LockReasons().contains("wait_revive"));
  // The blocked answer and the count of failures are both taken before time moves on, since the
  // frames below may add a failure. A blocked board must then log exactly one more and an open
  // board none.
  const bool blocked = level.Rules().Fail().CheckIsLevelBlocked();
  const std::size_t fails = level.Scene().JournalOf("wait fail").size();
  level.FinishAnimations();
  level.RunFrames(30);
  EXPECT_EQ(level.Scene().JournalOf("wait fail").size(), fails + (blocked ? 1 : 0));
  EXPECT_EQ(level.Data().GameStateData().State(),
            blocked ? EscapeGameState::FailWaitRevive : EscapeGameState::Running);
}

// Counts processes ever made whose label starts with prefix, finished ones included, so it still
// gives 4 after those four flights have landed.
std::size_t CountMade(RuleLevel& level, const std::string& prefix) {
  std::size_t count = 0;
  for (const std::string& made : level.Processes().Made()) {
    count += made.starts_with(prefix) ? 1 : 0;
  }
  return count;
}

TEST(ReviveServiceTest, AfterLostMenTheDeadPoolAndTheStationFlyToTheBoxesAndTheLevelRunsAgain) {
  RuleLevel level(DeadPoolLevel().Documents(), ProcessEndMode::Manual);
  // One tap is enough to fail this board: four men end in the dead pool and four on the seats.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  const std::vector<int> dead = level.Data().FailData().GetAll();
  const std::vector<int> seated = level.Data().StationData().SubStation(0)->Seats();
  ASSERT_EQ(dead.size(), 4u);
  ASSERT_EQ(seated.size(), 4u);
  WaitForFailScreen(level);
  // Clearing the journal here makes the counts below cover the revive alone.
  level.Scene().ClearJournal();

  Revive(level);

  // Manual mode freezes the moment after the call: pool and seats are already empty and the box
  // lists the men as collected, although no flight has ended.
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Reviving);
  EXPECT_TRUE(level.Data().FailData().GetAll().empty());
  EXPECT_TRUE(level.Data().StationData().SubStation(0)->IsEmpty());
  // The order matters: dead men enter the box before seated ones, each in the order of their own
  // list.
  std::vector<int> expected = dead;
  expected.insert(expected.end(), seated.begin(), seated.end());
  EXPECT_EQ(level.Data().GoalData().GoalItem(3)->CollectedList(), expected);
  EXPECT_EQ(level.Scene().JournalOf("carrier views destroyed").size(), 1u);
  EXPECT_EQ(level.Scene().JournalOf("men recover").size(), 1u);
  // The dead men fly first, the seated men once they have all landed.
  EXPECT_EQ(level.Processes().PendingCount(), 4u);
  EXPECT_EQ(CountMade(level, "revive station"), 0u);
  // Ending index 0 four times works through the four pool flights, since the pending list shrinks
  // with every call. The station flights may start only after the last of them.
  for (int landed = 0; landed < 4; ++landed) {
    level.Processes().EndPending(0);
  }
  EXPECT_EQ(CountMade(level, "revive pool"), 4u);
  EXPECT_EQ(CountMade(level, "revive station"), 4u);
  // The lock must hold through the second wave too, as the completion waits for both.
  EXPECT_TRUE(level.Scene().LockReasons().contains("wait_revive"));
  level.Processes().EndAllNewestFirst();

  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  ExpectPlayableOrFailingAgain(level);
}

// Level 17: one lane asks for red (0,2), blue (8,2), then green (16,2), and the station has one block. Blue
// out of turn takes the seats and green is lost; the revive fills the blue and green boxes behind the red
// one.
TEST(ReviveServiceTest, RevivedMenAreCollectedOnceTheyLandAndLeaveWithTheirBox) {
  // The result must not depend on when processes end, so the same play runs in three modes. The
  // level is built anew inside the loop.
  for (const ProcessEndMode mode :
       {ProcessEndMode::NextStep, ProcessEndMode::Manual, ProcessEndMode::InsideStart}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(RuleLevel::SampleLevel(17), mode);
    ASSERT_TRUE(level.Tap(level.ContentAt(8, 2)));
    // Blue has to settle on the seats before green is tapped, otherwise green wouldn't find them
    // taken.
    level.Settle();
    ASSERT_TRUE(level.Tap(level.ContentAt(16, 2)));
    WaitForFailScreen(level);
    // The ids are gathered before the revive because it empties both the pool and the seats.
    // Afterwards they are the only way to find the men again.
    std::vector<int> revived = level.Data().FailData().GetAll();
    const std::vector<int> seated = level.Data().StationData().SubStation(0)->Seats();
    revived.insert(revived.end(), seated.begin(), seated.end());
    ASSERT_EQ(revived.size(), 16u);

    Revive(level);
    level.Settle();

    for (const int man : revived) {
      EXPECT_EQ(Man(level, man).State(), EscapeManState::Collected) << man;
    }
    // Both full boxes turned out from behind the empty red one, their men with them.
    EXPECT_EQ(level.Data().GoalData().ExistsItemsCount(), 1);
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
  }
}

TEST(ReviveServiceTest, ABlockedBoardIsUnblockedByLiftingItsLargestColourOfIdleMen) {
  // The blocked board, with twelve frozen green men that no carrier could take.
  LevelDraft draft(4, 4);
  // In cells, red at (1, 0) is shut in by blue at (1, 1) and by wood at (0, 0). The tap takes the
  // red block at (0, 1), and after it no red man can walk to the hole.
  draft.Hole(0, 2, kRed).Men(0, 1, kRed).Men(1, 1, kBlue).Men(2, 1, kBlue).Men(3, 1, kGreen);
  draft.Wood(0, 0).Men(1, 0, kRed).Men(2, 0, kGreen).Men(3, 0, kGreen);
  // The ice lies on the three green cells, 3 x 4 = 12 men. Green would be the largest colour by
  // count, but frozen men aren't idle, so blue with 8 is the one to lift.
  draft.Buf(MapBufType::Ice, 100, {{3, 1}, {2, 0}, {3, 0}});
  draft.Lanes({{{1, kRed, 8, false, 0}}, {{2, kBlue, 8, false, 0}}, {{3, kGreen, 12, false, 0}}});
  RuleLevel level(draft.Documents(), ProcessEndMode::Manual);
  const int frozen = level.ContentAt(6, 2);
  ASSERT_EQ(Man(level, frozen).State(), EscapeManState::BufLocked);
  // The ids of the blue men are read while they still stand on their tiles, since the lift takes
  // them off the board.
  std::vector<int> blue_men;
  for (const auto& [cx, cy] : {std::pair{1, 1}, std::pair{2, 1}}) {
    for (const TileCoord& tile : CellCovers(cx, cy)) {
      blue_men.push_back(level.ContentAt(tile.X(), tile.Y()));
    }
  }
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  WaitForFailScreen(level);
  ASSERT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlocked);

  Revive(level);

  ASSERT_EQ(level.Processes().PendingLabels().size(), 1u);
  // The label ties the lift to action 2 and to goal 2, the blue box. The recorder has to treat the
  // same action as a use of a prop.
  EXPECT_TRUE(level.Processes().PendingLabels()[0].starts_with("ufo action 2 goal 2"));
  EXPECT_TRUE(level.Scene().Recorder().IsActionConsiderPropUse(2));
  EXPECT_TRUE(level.Scene().LockReasons().contains("wait_revive"));
  level.FinishAnimations();

  // One lift was enough: the red men behind the blue wall can walk again.
  EXPECT_EQ(CountMade(level, "ufo"), 1u);
  for (const int man : blue_men) {
    EXPECT_EQ(Man(level, man).State(), EscapeManState::Collected);
  }
  // The frozen men must be left as they were, which shows that the lift neither took them nor
  // broke their ice.
  EXPECT_EQ(Man(level, frozen).State(), EscapeManState::BufLocked);
  EXPECT_TRUE(level.Data().StationData().SubStation(0)->IsEmpty());
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  ExpectPlayableOrFailingAgain(level);
}

TEST(ReviveServiceTest, ABoardTheLiftsCannotOpenFailsAgainInsteadOfSittingStill) {
  // After the tap only blue and the iced green block remain, and the one hole is red. Lifting blue
  // leaves no idle men, so a second lift has nothing to take and the board stays blocked.
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Men(0, 1, kRed).Men(1, 1, kBlue).Men(2, 1, kGreen).Wood(3, 1);
  draft.Buf(MapBufType::Ice, 100, {{2, 1}});
  draft.Lanes({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}, {{3, kGreen, 4, false, 0}}});
  RuleLevel level(draft.Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  WaitForFailScreen(level);

  Revive(level);
  level.FinishAnimations();

  EXPECT_EQ(CountMade(level, "ufo"), 1u);
  EXPECT_TRUE(level.Rules().Fail().CheckIsMapBlocked());
  // Since the board is still blocked, this helper expects a new failure here, and the line after
  // it checks that the cause is the same as before.
  ExpectPlayableOrFailingAgain(level);
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlocked);
}

TEST(ReviveServiceTest, AtMostFiveLiftsAreFlownPerRevive) {
  // Red men at the foot of a corridor walled by six blocks of six other colours; the hole is at its top.
  LevelDraft draft(2, 9);
  draft.Hole(0, 7, kRed).Men(0, 0, kRed);
  std::vector<std::vector<GoalEditorElement>> lanes{{{1, kRed, 4, false, 0}}};
  // Wood fills the right column beside the corridor, and rows 1 to 6 each get a block in its own
  // colour, kRed + 1 to kRed + 6, with a box of four to match. Five lifts therefore leave exactly
  // one block in the way.
  for (int cy = 0; cy < 7; ++cy) {
    draft.Wood(1, cy);
    if (cy > 0) {
      draft.Men(0, cy, kRed + cy);
      lanes.push_back({{1 + cy, kRed + cy, 4, false, 0}});
    }
  }
  draft.Lanes(std::move(lanes));
  RuleLevel level(draft.Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Rules().Fail().CheckIsMapBlocked());
  // No tap can start this failure because the board is blocked from the beginning, so the
  // after-click check is called directly.
  level.Rules().Fail().TryFailGame_AfterClickProcessed();
  level.RunFrames(20);
  ASSERT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlocked);

  Revive(level);
  level.FinishAnimations();

  EXPECT_EQ(CountMade(level, "ufo"), 5u);
  EXPECT_TRUE(level.Rules().Fail().CheckIsMapBlocked());
  ExpectPlayableOrFailingAgain(level);
}

// Three sub-stations filled through a yellow front box that nobody fills.
EscapeLevelDocuments ThreeSeatedColours(int colours) {
  // The three holes have their matching block right below them. There are no yellow men, so the
  // first box of the single lane never fills and tapped men have to go to the seats.
  LevelDraft draft(6, 4);
  draft.Hole(0, 2, kRed)
      .Hole(2, 2, kGreen)
      .Hole(4, 2, kBlue)
      .Men(0, 1, kRed)
      .Men(2, 1, kGreen)
      .Men(4, 1, kBlue);
  draft.Lanes({{{1, kYellow, 4, false, 0},
                {2, kRed, 4, false, 0},
                {3, kGreen, 4, false, 0},
                {4, kBlue, 4, false, 0}}});
  // One sub-station of four seats per tapped colour. With two colours the blue men are simply left
  // on the board.
  draft.Seats(std::vector<int>(static_cast<std::size_t>(colours), 4));
  return draft.Documents();
}

TEST(ReviveServiceTest, EachCauseEmptiesItsOwnChoiceOfSubStations) {
  struct Case {
    GameFailType fail_type;
    int colours;
    std::vector<int> emptied;
  };
  // The table gives two sub-stations for lost men and for a barrier, one for a bomb, all of them
  // for a blocked board and none for a man bomb.
  for (const Case& c : std::vector<Case>{{GameFailType::CollectDead, 3, {0, 2}},
                                         {GameFailType::CollectDead, 2, {0, 1}},
                                         {GameFailType::AllHoleBlockedByBarrier, 3, {0, 2}},
                                         {GameFailType::BombFire, 3, {0}},
                                         {GameFailType::AllHoleBlocked, 3, {0, 1, 2}},
                                         {GameFailType::ManBomb, 3, {}}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.fail_type)) + " with " + std::to_string(c.colours));
    RuleLevel level(ThreeSeatedColours(c.colours), ProcessEndMode::NextStep);
    for (int colour = 0; colour < c.colours; ++colour) {
      // The holes start at cells 0, 2 and 4, so their tiles are 4 apart: x = 0, 4 and 8, at height
      // 4.
      ASSERT_TRUE(level.Tap(level.ContentAt(4 * colour, 4)));
    }
    level.FinishAnimations();
    // The cause is set by hand once the men are seated, which lets one board stand for all causes.
    // It has to come before Revive, which works from the state of the fail screen.
    level.Data().GameStateData().ChangeState_FailWaitRevive(c.fail_type);
    // Always the first of those left: the picks come out as 0, then the last one.
    level.Rules().Revive().SetRandom([](int min, int) { return min; });

    Revive(level);
    level.FinishAnimations();

    std::vector<int> emptied;
    for (const auto& sub_station : level.Data().StationData().SubStations()) {
      if (sub_station->IsEmpty()) {
        emptied.push_back(sub_station->Id());
      }
    }
    EXPECT_EQ(emptied, c.emptied);
    // Runs of the same station collapse into one entry, so this also fails if the flights of two
    // stations are mixed. Four actions per station means 8 for two stations and 0 for the man
    // bomb.
    std::vector<int> order;
    for (const auto& action : level.Rules().Revive().StationActions()) {
      if (order.empty() || order.back() != action.StationId) {
        order.push_back(action.StationId);
      }
    }
    EXPECT_EQ(order, c.emptied);
    EXPECT_EQ(level.Rules().Revive().StationActions().size(), 4 * c.emptied.size());
    ExpectPlayableOrFailingAgain(level);
  }
}

// The board after a lost-men revive of three seated colours, in a level whose draws start from seed.
std::string BoardAfterRevive(std::uint64_t seed) {
  RuleLevel level(ThreeSeatedColours(3), ProcessEndMode::NextStep, true, seed);
  // EXPECT is used because an ASSERT can't return from a function with a result.
  for (int colour = 0; colour < 3; ++colour) {
    EXPECT_TRUE(level.Tap(level.ContentAt(4 * colour, 4)));
  }
  level.FinishAnimations();
  level.Data().GameStateData().ChangeState_FailWaitRevive(GameFailType::CollectDead);
  Revive(level);
  level.FinishAnimations();
  return level.Snapshot();
}

TEST(ReviveServiceTest, ARevivePlayedAgainFromTheSameSeedGivesTheSameBoard) {
  std::set<std::string> boards;
  // Each seed is played twice and must give equal snapshots. The set then counts distinct boards
  // over the six seeds; a revive that ignored its seed would leave just one.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string board = BoardAfterRevive(seed);
    EXPECT_EQ(BoardAfterRevive(seed), board);
    boards.insert(board);
  }
  // The seed reaches the draws: two of the three sub-stations are chosen, not always the same two.
  EXPECT_GT(boards.size(), 1u);
}

TEST(ReviveServiceTest, AfterAManBombTheMenStandAgainAndTheOldBombFailsNothingMore) {
  RuleLevel level(ManBombLevel().Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(4, 4)));
  WaitForFailScreen(level);
  // The expected journal lines are built from the four men of cell (0, 1) before the revive. Sets
  // are compared, so the order of the resets is free, but a missing man or an extra one fails.
  std::set<std::string> reset_lines;
  for (const TileCoord& tile : CellCovers(0, 1)) {
    reset_lines.insert("man view reset " + std::to_string(level.ContentAt(tile.X(), tile.Y())));
  }
  // From here on the journal holds only what the revive and the later tap write, which is why the
  // search for a failure at the end can ask for an empty list.
  level.Scene().ClearJournal();

  Revive(level);
  level.FinishAnimations();

  const auto resets = level.Scene().JournalOf("man view reset");
  EXPECT_EQ(std::set<std::string>(resets.begin(), resets.end()), reset_lines);
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  // A carrier use runs the after-tap checks; the bomb that already went off must not count again.
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));
  // With the carrier prepared, the tap goes to a man at cell (3, 0) and not to a hole.
  ASSERT_TRUE(level.Tap(level.ContentAt(6, 0)));
  level.FinishAnimations();
  level.RunFrames(30);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
}

TEST(ReviveServiceTest, AfterABarrierFailureTheLevelHasAMoveOrFailsAgain) {
  RuleLevel level(BarrierLevel().Documents(), ProcessEndMode::NextStep);
  // The group is raised by hand, not by play, so the after-click check has to be called to notice
  // that the board is shut.
  level.Data().MapData().FindBarrierGroup(1)->IsUp = true;
  level.Rules().Fail().TryFailGame_AfterClickProcessed();
  level.RunFrames(20);
  ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);

  Revive(level);
  level.FinishAnimations();

  // The group shutting the men in is lowered, not flipped.
  EXPECT_FALSE(level.Data().MapData().FindBarrierGroup(1)->IsUp);
  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  ExpectPlayableOrFailingAgain(level);
}

TEST(ReviveServiceTest, AfterASpentBombHoleTheLevelRunsAndTheHoleDoesNotGoOffAgain) {
  RuleLevel level(BombHoleLevel().Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  WaitForFailScreen(level);
  ASSERT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::BombFire);

  Revive(level);
  level.FinishAnimations();

  EXPECT_FALSE(level.Rules().Fail().CheckIsMapBlocked());
  // Running the check again directly must return false: the hole that caused the failure may not
  // be counted a second time.
  EXPECT_FALSE(level.Rules().Fail().TryFailGame_AfterClickProcessed());
  ExpectPlayableOrFailingAgain(level);
}

// Blue first, then red: the board empties with the blue men seated before their iced box.
void EmptyTheBoard(RuleLevel& level) {
  // The blue hole goes first and its animations end before red is tapped, so the blue men are
  // already on their seats when the board runs empty.
  ASSERT_TRUE(level.Tap(level.ContentAt(4, 0)));
  level.FinishAnimations();
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.FinishAnimations();
  level.RunFrames(20);
  ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
  ASSERT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::AllHoleBlocked);
}

TEST(ReviveServiceTest, ABoardEmptiedBeforeItsBoxesWereFilledIsRepairedByFlyingTheSeatedMenToTheirBox) {
  for (const EndOrder& order : AllEndOrders()) {
    SCOPED_TRACE(order.Name);
    RuleLevel level(EmptiedBoardLevel().Documents(), order.Mode);
    EmptyTheBoard(level);
    // The helper's ASSERTs return only from the helper, so the test has to stop itself before it
    // reads seats that may not be filled.
    if (HasFatalFailure()) {
      return;
    }
    const std::vector<int> seated = level.Data().StationData().SubStation(0)->Seats();
    ASSERT_EQ(seated.size(), 4u);
    // Asked while the fail screen is still up, before the revive uses up the seated men.
    EXPECT_TRUE(level.Rules().Revive().CanReviveChangeBoard());
    level.Scene().ClearJournal();

    Revive(level);
    level.FinishAnimations();
    level.RunFrames(30);

    EXPECT_EQ(level.Rules().Revive().StationActions().size(), 4u);
    EXPECT_EQ(CountMade(level, "revive station"), 4u);
    EXPECT_TRUE(level.Data().StationData().SubStation(0)->IsEmpty());
    EXPECT_FALSE(level.Scene().LockReasons().contains("wait_revive"));
    // Flying the four seated men to their box completes the level, so the end is Success here, not
    // Running.
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
  }
}

TEST(ReviveServiceTest, ARevivePlaysNoPartInABoardItCannotChange) {
  {
    // One model per process: this level goes before the next one loads.
    RuleLevel running(EmptiedBoardLevel().Documents(), ProcessEndMode::NextStep);
    // The board is the same one a revive can repair after a failure, but while the level runs the
    // answer has to be no.
    EXPECT_FALSE(running.Rules().Revive().CanReviveChangeBoard());
  }

  RuleLevel level(EmptiedBoardWithoutRoomLevel().Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.FinishAnimations();
  level.RunFrames(20);
  ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
  const std::string before = level.Snapshot();

  // Asking must leave no trace: the snapshot taken before the question has to match the one after
  // it.
  EXPECT_FALSE(level.Rules().Revive().CanReviveChangeBoard());
  EXPECT_EQ(level.Snapshot(), before);
}

TEST(ReviveServiceTest, EveryFailureOfTheFailureBoardsCanBeChangedByARevive) {
  struct Case {
    const char* name;
    LevelDraft draft;
    TileCoord tap;
  };
  // The three boards are all brought to failure by tapping the hole at tile (0, 4). The temporary
  // vector lives until the loop ends, so the reference to its drafts stays valid.
  for (Case& c : std::vector<Case>{{"dead pool", DeadPoolLevel(), {0, 4}},
                                   {"blocked", BlockedAfterOneTapLevel(), {0, 4}},
                                   {"bomb hole", BombHoleLevel(), {0, 4}}}) {
    SCOPED_TRACE(c.name);
    RuleLevel level(c.draft.Documents(), ProcessEndMode::NextStep);
    ASSERT_TRUE(level.Tap(level.ContentAt(c.tap.X(), c.tap.Y())));
    WaitForFailScreen(level);
    EXPECT_TRUE(level.Rules().Revive().CanReviveChangeBoard());
  }
}

TEST(ReviveServiceTest, AReviveAskedForOutsideTheFailScreenDoesNothing) {
  RuleLevel level(DeadPoolLevel().Documents(), ProcessEndMode::NextStep);
  const std::string before = level.Snapshot();
  bool completed = false;
  // Outside the fail screen the completion isn't called at all, neither at once nor as a sign of
  // refusal. A caller that locks input first can't count on it for the release.
  level.Rules().Revive().PostRevive([&completed] { completed = true; });
  EXPECT_FALSE(completed);
  EXPECT_EQ(level.Snapshot(), before);
}

TEST(ReviveServiceTest, ReleaseKillsTheFlightsAndForgetsTheCompletion) {
  RuleLevel level(DeadPoolLevel().Documents(), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  WaitForFailScreen(level);
  bool completed = false;
  level.Rules().Revive().PostRevive([&completed] { completed = true; });
  // Manual mode keeps the flights pending, so there is really something to kill when Release is
  // called.
  ASSERT_TRUE(level.Rules().Revive().HasMapContentProcessRunning());

  level.Rules().Release();

  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  // Letting time run after the release shows that no leftover flight can still reach the
  // completion.
  level.FinishAnimations();
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace escape::test
