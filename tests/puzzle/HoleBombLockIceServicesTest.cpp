#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "TestColours.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeHoleIceService.h"
#include "puzzle/services/EscapeHoleLockService.h"

namespace escape::test {
namespace {

std::size_t CountMade(RuleLevel& level, const std::string& prefix) {
  const auto& made = level.Processes().Made();
  return static_cast<std::size_t>(std::count_if(
      made.begin(), made.end(), [&prefix](const std::string& line) { return line.starts_with(prefix); }));
}

// Ends the oldest pending end that is a man's run into a hole.
void ArriveOne(RuleLevel& level) {
  const std::vector<std::string> labels = level.Processes().PendingLabels();
  const auto run = std::find_if(labels.begin(), labels.end(),
                                [](const std::string& label) { return label.starts_with("escape"); });
  ASSERT_NE(run, labels.end());
  level.Processes().EndPending(static_cast<std::size_t>(run - labels.begin()));
}

// The red hole at (0,2) carries the key of the locked blue hole at (8,2).
TEST(HoleLockServiceTest, TheFirstManIntoTheKeyHoleOpensTheLockOfItsColourOnce) {
  RuleLevel level(RuleLevel::FixtureLevel("key_hole"), ProcessEndMode::Manual);
  const int red_hole = level.ContentAt(0, 2);
  const int blue_hole = level.ContentAt(8, 2);
  ASSERT_TRUE(level.Rules().HoleLock().IsLocked(blue_hole));
  EXPECT_FALSE(level.Rules().HoleLock().IsLocked(red_hole));
  EXPECT_FALSE(level.Rules().HoleLock().IsLocked(level.ContentAt(0, 0)));
  EXPECT_FALSE(level.Rules().Fail().CheckAllHoleIsDead());

  ASSERT_TRUE(level.Tap(blue_hole));
  EXPECT_EQ(level.Scene().JournalOf("sound"), std::vector<std::string>{"sound HoleClickInvalid"});

  ASSERT_TRUE(level.Tap(red_hole));
  EXPECT_TRUE(level.Rules().HoleLock().IsLocked(blue_hole));
  ArriveOne(level);
  EXPECT_FALSE(level.Rules().HoleLock().IsLocked(blue_hole));
  EXPECT_FALSE(Hole(level, red_hole).HasKey());
  EXPECT_EQ(
      CountMade(level, "key hole " + std::to_string(red_hole) + " lock hole " + std::to_string(blue_hole)),
      1u);
  EXPECT_TRUE(level.Rules().HoleLock().HasMapContentProcessRunning());

  level.FinishAnimations();
  EXPECT_EQ(CountMade(level, "key hole"), 1u);
  EXPECT_FALSE(level.Rules().HoleLock().HasMapContentProcessRunning());
  level.Scene().ClearJournal();
  ASSERT_TRUE(level.Tap(blue_hole));
  EXPECT_EQ(level.Scene().JournalOf("sound"), std::vector<std::string>{"sound HoleClick"});
}

TEST(HoleLockServiceTest, ASecondLockOfOneColourDoesNotTakeTheFirstOnesKey) {
  EscapeLevelDocuments documents = RuleLevel::FixtureLevel("key_hole");
  // A second locked blue hole between the two; the loader refuses such a level, the rules must not break.
  testing::FillTiles(documents.Map, 4, 2, 4, static_cast<int>(MapElementType::NormalHole),
                     documents.Map.TileAt(TileCoord(8, 2)).Property);
  RuleLevel level(documents, ProcessEndMode::NextStep);
  std::vector<int> locks;
  for (const IEscapeTileContentData* hole :
       level.Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    if (static_cast<const EscapeTileContent_NormalHole&>(*hole).IsLocked()) {
      locks.push_back(hole->GetContentId());
    }
  }
  ASSERT_EQ(locks.size(), 2u);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));
  level.FinishAnimations();

  EXPECT_FALSE(level.Rules().HoleLock().IsLocked(locks[0]));
  EXPECT_TRUE(level.Rules().HoleLock().IsLocked(locks[1]));
  EXPECT_EQ(CountMade(level, "key hole"), 1u);
}

// Level 14: red (0,2), blue bomb hole (8,2) with limit 2, green (16,2); men of each colour below their hole.
TEST(BombServiceTest, ABombHoleFiresAfterItsAllowedPlainTapsWhileItsColourIsLeft) {
  RuleLevel level(RuleLevel::SampleLevel(14), ProcessEndMode::NextStep);
  const int bomb_hole = level.ContentAt(8, 2);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));
  EXPECT_EQ(Hole(level, bomb_hole).RemainBombLimitCount(), 1);
  EXPECT_EQ(level.Processes().Made().back(), "bomb holes [" + std::to_string(bomb_hole) + "]");
  // Prop uses queue the view update but count no step.
  level.Data().NotifyHoleClicked(level.ContentAt(16, 2), PropType::Rainbow);
  level.Data().NotifyHoleClicked(level.ContentAt(16, 0), PropType::UFO);
  EXPECT_EQ(Hole(level, bomb_hole).RemainBombLimitCount(), 1);
  level.FinishAnimations();
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);

  level.Scene().ClearJournal();
  ASSERT_TRUE(level.Tap(level.ContentAt(16, 2)));
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 2"});
  EXPECT_EQ(level.Scene().JournalOf("men disappear").size(), 1u);
  // The fail screen waits for the running animations.
  EXPECT_TRUE(level.Scene().JournalOf("show revive").empty());
  level.FinishAnimations();
  level.Scene().Engine().Step(0.35);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 2"});
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
  EXPECT_FALSE(level.Rules().Bomb().TryFailGame_BombFire());

  // After the revive the fired hole is past its limit and cannot fire before the next plain tap.
  level.Data().GameStateData().ChangeState_Running();
  level.Rules().Bomb().PostBombUpdateOnRevive();
  EXPECT_TRUE(Hole(level, bomb_hole).IsBombFinish());
  EXPECT_EQ(level.Processes().Made().back(), "bomb holes [" + std::to_string(bomb_hole) + "] revive");
  EXPECT_FALSE(level.Rules().Bomb().TryFailGame_BombFire());
}

TEST(BombServiceTest, ABombHolesColourCountsWhileOnTheBoardOrQueuedInAnEntrance) {
  {
    RuleLevel level(RuleLevel::SampleLevel(14), ProcessEndMode::NextStep);
    EXPECT_TRUE(level.Rules().Bomb().CheckHasManWithColorOnMap(kBlue));
    EXPECT_FALSE(level.Rules().Bomb().CheckHasManWithColorOnMap(9));
  }
  // One level at a time: level 13's entrance still queues a blue round after its blue men have gone.
  RuleLevel with_entrance(RuleLevel::SampleLevel(13), ProcessEndMode::NextStep);
  ASSERT_TRUE(with_entrance.Tap(with_entrance.ContentAt(8, 4)));
  with_entrance.FinishAnimations();
  EXPECT_TRUE(with_entrance.Rules().Bomb().CheckHasManWithColorOnMap(kBlue));
}

// Level 15: the blue bomb hole at (8,2) has limit 4 and a count of 2; a plain blue hole stands at (16,2).
TEST(BombServiceTest, AUsedUpBombHoleNeverFires) {
  RuleLevel level(RuleLevel::SampleLevel(15), ProcessEndMode::NextStep);
  const int bomb_hole = level.ContentAt(8, 2);
  ASSERT_TRUE(level.Tap(bomb_hole));
  level.FinishAnimations();
  ASSERT_EQ(Hole(level, bomb_hole).State(), EscapeHoleState::Destroyed);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));

  EXPECT_EQ(Hole(level, bomb_hole).RemainBombLimitCount(), 0);
  EXPECT_TRUE(level.Rules().Bomb().CheckHasManWithColorOnMap(kBlue));
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
}

// Level 15 again: the bomb hole's second count comes with the tap that fills it. Whether its four men have
// arrived by the failure check or are still running in must not decide whether it goes off.
TEST(BombServiceTest, ABombHoleUsedUpByTheTapThatSpendsItsCountNeverFiresInAnyEndOrder) {
  for (const ProcessEndMode mode :
       {ProcessEndMode::NextStep, ProcessEndMode::Manual, ProcessEndMode::InsideStart}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(RuleLevel::SampleLevel(15), mode);
    const int bomb_hole = level.ContentAt(8, 2);
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));
    level.FinishAnimations();

    ASSERT_TRUE(level.Tap(bomb_hole));

    EXPECT_EQ(Hole(level, bomb_hole).RemainBombLimitCount(), 0);
    EXPECT_TRUE(level.Rules().Bomb().CheckHasManWithColorOnMap(kBlue));
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
    level.Settle();
    EXPECT_EQ(Hole(level, bomb_hole).State(), EscapeHoleState::Destroyed);
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
    EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  }
}

// Level 12: the blue hole at (8,4) is frozen until eight men have entered holes; sixteen red men wait below
// the red hole at (0,4).
TEST(HoleIceServiceTest, IceMeltsPerArrivalAndGatesTapsAndFailureChecksMeanwhile) {
  RuleLevel level(RuleLevel::SampleLevel(12), ProcessEndMode::Manual);
  const int frozen = level.ContentAt(8, 4);
  ASSERT_EQ(Hole(level, frozen).RemainIceLockCount(), 8);

  ASSERT_TRUE(level.Tap(frozen));
  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{"lock click_request", "unlock click_request"}));
  EXPECT_TRUE(level.Processes().Made().empty());

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Every red man is on his way and the blue hole is frozen: no hole can take anyone now.
  EXPECT_TRUE(level.Rules().Fail().CheckAllHoleIsDead());
  for (int arrived = 1; arrived <= 7; ++arrived) {
    ArriveOne(level);
  }
  EXPECT_EQ(Hole(level, frozen).RemainIceLockCount(), 1);
  EXPECT_EQ(CountMade(level, "hole ice [" + std::to_string(frozen) + "]"), 7u);
  EXPECT_TRUE(level.Rules().Fail().CheckAllHoleIsDead());
  EXPECT_TRUE(level.Rules().HoleIce().HasMapContentProcessRunning());

  ArriveOne(level);
  EXPECT_FALSE(Hole(level, frozen).IsIceLocked());
  EXPECT_FALSE(level.Rules().Fail().CheckAllHoleIsDead());
  level.Processes().EndAllNewestFirst();
  EXPECT_FALSE(level.Rules().HoleIce().HasMapContentProcessRunning());
  EXPECT_EQ(Hole(level, frozen).RemainIceLockCount(), 0);

  level.Scene().ClearJournal();
  ASSERT_TRUE(level.Tap(frozen));
  EXPECT_EQ(level.Scene().JournalOf("sound"), std::vector<std::string>{"sound HoleClick"});
}

}  // namespace
}  // namespace escape::test
