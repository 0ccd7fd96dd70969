#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuleLevel.h"
#include "TestColours.h"
#include "puzzle/model/ManGroup.h"
#include "puzzle/services/EscapeManOnMapService.h"

namespace escape::test {
namespace {

int Ice(RuleLevel& level, int box_id) {
  return level.Data().GoalData().GoalItem(box_id)->IceRemainLockNum();
}

// Manual mode: ends every pending end except the men's runs into the hole.
void EndAllButRuns(RuleLevel& level) {
  for (bool ended = true; ended;) {
    ended = false;
    const std::vector<std::string> labels = level.Processes().PendingLabels();
    for (std::size_t index = 0; index < labels.size() && !ended; ++index) {
      if (!labels[index].starts_with("escape")) {
        level.Processes().EndPending(index);
        ended = true;
      }
    }
  }
}

TEST(BoxIceTest, EveryWalkMeltsTheIcedFrontBoxesAndTheUnlockedBoxClaimsTheStation) {
  // The iced red box 3 heads lane 1; the tap's men fill box 1 and wait on the station.
  RuleLevel level(RuleLevel::FixtureLevel("ice_box"), ProcessEndMode::Manual);
  EXPECT_EQ(level.Scene().JournalOf("box"), std::vector<std::string>{"box 3 lane 1 ice 2"});
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.Scene().ClearJournal();

  level.Processes().EndPending(0);
  EXPECT_EQ(Ice(level, 3), 1);
  level.Processes().EndPending(0);
  EXPECT_EQ(Ice(level, 3), 0);
  EXPECT_EQ(level.Scene().JournalOf("box"),
            (std::vector<std::string>{"box 3 lane 1 ice now 1", "box 3 lane 1 ice now 0",
                                      "box 3 lane 1 ice breaks"}));

  level.Processes().EndAllNewestFirst();
  level.FinishAnimations();
  EXPECT_EQ(level.Processes().MadeCount("station to goal"), 1u);
  EXPECT_TRUE(level.Data().GoalData().GoalItem(3) == nullptr ||
              level.Data().GoalData().GoalItem(3)->IsFull());
}

TEST(BoxIceTest, APlainTapMeltsEveryIcedFrontBoxWhateverItsEscapeIdMeansAsAClickId) {
  RuleLevel level(RuleLevel::TwelveRedMen(
                      {{{1, kRed, 4, false, 3}}, {{2, kRed, 4, false, 5}}, {{3, kRed, 12, false, 0}}}, {32}),
                  ProcessEndMode::Manual);
  // Click 1 was a prop use; the plain tap after it is click 2 but escape action 1.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 0)));
  level.Scene().Recorder().Record_PropRainbow(1, 0);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  ASSERT_EQ(level.Rules().ManOnMap().ClickActionIdOf(1), 2);

  for (int arrived = 0; arrived < 3; ++arrived) {
    level.Processes().EndNewestPending("escape");
  }
  EXPECT_EQ(Ice(level, 1), 0);
  EXPECT_EQ(Ice(level, 2), 2);
  EXPECT_EQ(level.Scene().JournalOf("box 1 lane 0 ice breaks").size(), 1u);
}

TEST(BoxIceTest, APropWalkMeltsOnlyTheFrontMostIcedBoxThatStillNeedsMen) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kBlue, 4, false, 5}}, {{2, kRed, 4, false, 2}}}, {32}),
                  ProcessEndMode::Manual);
  level.Scene().Recorder().Record_PropRainbow(7, level.ContentAt(0, 4));
  // The forced choice sends the four men into iced box 2 at the front: it keeps its ice and is full, so the
  // walks melt box 1.
  level.Rules().ManOnMap().PostEscape(
      7, level.ContentAt(0, 4),
      {ManGroup{{TileCoord(0, 0), TileCoord(1, 0), TileCoord(0, 1), TileCoord(1, 1)}}}, true);
  while (level.Processes().EndNewestPending("escape")) {
  }
  EXPECT_EQ(Ice(level, 1), 1);
  EXPECT_EQ(Ice(level, 2), 2);
}

TEST(BoxIceTest, ABoxBehindTheFrontMeltsOnlyOnceItHasComeForward) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 2}}}, {32}),
                  ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Box 1's four men arrive; box 2 stays iced behind it.
  for (int arrived = 0; arrived < 4; ++arrived) {
    level.Processes().EndPending(0);
  }
  EXPECT_EQ(Ice(level, 2), 2);
  EndAllButRuns(level);
  ASSERT_EQ(level.Data().GoalData().GoalItem(2)->LayoutIndex(), 0);
  EXPECT_EQ(Ice(level, 2), 2);

  level.Processes().EndPending(0);
  EXPECT_EQ(Ice(level, 2), 1);
  level.Processes().EndPending(0);
  EXPECT_EQ(Ice(level, 2), 0);
  // The seated men still flying in are not given out; once they have landed, box 2 takes four of them.
  EXPECT_EQ(level.Processes().MadeCount("station to goal"), 0u);
  level.Processes().EndAllNewestFirst();
  level.FinishAnimations();
  EXPECT_EQ(level.Processes().MadeCount("station to goal"), 1u);
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
}

TEST(BoxIceTest, MenCountedIntoAnIcedBoxBehindTheFrontBreakItsIceAtOnce) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 3}, {2, kRed, 4, false, 3}}}, {32}),
                  ProcessEndMode::NextStep);
  const int man = level.ContentAt(0, 0);
  level.Data().AddCollectMapToGoal(0, man, 1);
  EXPECT_EQ(Ice(level, 1), 3);
  level.Data().AddCollectMapToGoal(0, level.ContentAt(1, 0), 2);
  EXPECT_EQ(Ice(level, 2), 0);
  EXPECT_EQ(level.Scene().JournalOf("box 2 lane 0 ice breaks").size(), 1u);
}

TEST(BoxIceTest, ABoxWithoutIceIsNeverTrackedAndAReleasedServiceHearsNothing) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}, {2, kRed, 12, false, 2}}}, {32}),
                  ProcessEndMode::NextStep);
  EXPECT_EQ(level.Scene().JournalOf("box"), std::vector<std::string>{"box 2 lane 0 ice 2"});
  level.Rules().Release();
  level.Data().AddCollectMapToGoal(0, level.ContentAt(0, 0), 2);
  EXPECT_EQ(Ice(level, 2), 2);
}

}  // namespace
}  // namespace escape::test
