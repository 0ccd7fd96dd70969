/*
 * Plays whole levels under each ProcessEndMode and checks that the order in which animations end
 * does not change the outcome. PlayToTheEnd taps through a level and returns its final snapshot
 * with the journal lines about success and player level. The first test takes the NextStep result
 * as the reference for the other modes; the second wins a small level with one tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuleLevel.h"

namespace escape::test {
namespace {

struct PlayResult {
  std::string Snapshot;
  bool Won = false;
  std::vector<std::string> Successes;
  std::vector<std::string> PlayerLevels;
};

// Taps the holes in id order, each tap's animations finished in the mode's own order before the next tap,
// round after round, until the level is over or a whole round changes nothing.
PlayResult PlayToTheEnd(int sample_level, ProcessEndMode mode) {
  RuleLevel level(RuleLevel::SampleLevel(sample_level), mode);
  std::vector<int> holes;
  // The ids are gathered once before play, so every round taps the same holes in the same order,
  // whatever has become of them.
  for (const IEscapeTileContentData* hole : level.Data().GetAllContentByType(MapElementType::NormalHole)) {
    holes.push_back(hole->GetContentId());
  }
  std::string before;
  // The state is checked between rounds only, so the remaining holes of a round are still tapped
  // after a win. The limit of 20 rounds stops a level that keeps changing without ending.
  for (int round = 0; round < 20 && level.Data().GameStateData().State() == EscapeGameState::Running;
       ++round) {
    before = level.Snapshot();
    for (const int hole : holes) {
      EXPECT_TRUE(level.Tap(hole));
      // Manual mode ends the pending processes in reverse, the order least like NextStep.
      // FinishAnimations then follows in all modes, so nothing may still be running at the next
      // tap.
      if (mode == ProcessEndMode::Manual) {
        level.Processes().EndAllNewestFirst();
      }
      level.FinishAnimations();
      EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
    }
    // Repeating the same taps on an unchanged level would lead nowhere, so it counts as stuck.
    if (level.Snapshot() == before) {
      break;
    }
  }
  return {level.Snapshot(), level.Data().GameStateData().State() == EscapeGameState::Success,
          level.Scene().JournalOf("success"), level.Scene().JournalOf("player level")};
}

TEST(LevelPlayTest, SampleLevelsEndAlikeInEveryCompletionModeAndAWinRaisesThePlayerOnce) {
  int won = 0;
  for (int sample_level = 1; sample_level <= 12; ++sample_level) {
    SCOPED_TRACE(sample_level);
    const PlayResult next_step = PlayToTheEnd(sample_level, ProcessEndMode::NextStep);
    for (const ProcessEndMode mode : {ProcessEndMode::Manual, ProcessEndMode::InsideStart}) {
      SCOPED_TRACE(static_cast<int>(mode));
      const PlayResult other = PlayToTheEnd(sample_level, mode);
      EXPECT_EQ(other.Snapshot, next_step.Snapshot);
      EXPECT_EQ(other.Successes, next_step.Successes);
    }
    if (next_step.Won) {
      ++won;
      // Comparing the whole list also catches a second success. The text names level 10 for every
      // sample level, so it is the player's level and not the sample's number; the win takes it to
      // 11.
      EXPECT_EQ(next_step.Successes, std::vector<std::string>{"success level 10"});
      EXPECT_EQ(next_step.PlayerLevels, std::vector<std::string>{"player level 11"});
    } else {
      EXPECT_TRUE(next_step.Successes.empty());
    }
  }
  // If no level were won, the checks on a win above would never have run.
  EXPECT_GE(won, 1);
}

TEST(LevelPlayTest, TheOneHoleLevelIsWonByOneTapInEveryMode) {
  for (const ProcessEndMode mode :
       {ProcessEndMode::NextStep, ProcessEndMode::Manual, ProcessEndMode::InsideStart}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(RuleLevel::FixtureLevel("one_hole"), mode);
    // Must come before the tap, since that tap already wins the level.
    level.ReleaseRulesOnSuccess();
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    if (mode == ProcessEndMode::Manual) {
      level.Processes().EndAllNewestFirst();
    }
    level.FinishAnimations();
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
    EXPECT_EQ(level.Data().GoalData().ExistsItemsCount(), 0);
    EXPECT_EQ(level.Scene().JournalOf("player level"), std::vector<std::string>{"player level 11"});
    // One tap causes two turn-outs here, and no end order may drop or repeat one.
    EXPECT_EQ(level.Processes().MadeCount("lane turn-out"), 2u);
    EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  }
}

}  // namespace
}  // namespace escape::test
