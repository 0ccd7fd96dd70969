/*
 * These tests check the plan that says which full boxes leave their lanes and how far the boxes
 * behind them slide. MakeGoal builds a goal from lanes of boxes, listed front first, and fills
 * them with men; a test then asks for a plan under one of the flags, or for a single link, and
 * Plan turns the result into short strings to compare. Links tie boxes of different lanes
 * together, so they can only leave or move as one. Calculating comes last, since the plan depends
 * on the men, flights and lane states set before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestColours.h"
#include "puzzle/document/GoalEditorDataParser.h"
#include "puzzle/model/EscapeGoalData.h"

namespace escape {
namespace {

using test::kRed;

// A box: its id, how many men it needs and holds, and whether a flight to it is running.
struct BoxSetup {
  int Id;
  int Need;
  int Held;
  bool Collecting = false;
};

// Each inner list of links names the ids of the boxes tied together. The tests refer to a link by
// its position counted from 1, so {{1, 4}, {2, 5}} gives links 1 and 2.
std::unique_ptr<EscapeGoalData> MakeGoal(const std::vector<std::vector<BoxSetup>>& lanes,
                                         std::vector<std::vector<int>> links = {}) {
  std::vector<std::vector<GoalEditorElement>> elements;
  for (const auto& lane : lanes) {
    auto& row = elements.emplace_back();
    for (const BoxSetup& box : lane) {
      row.push_back({box.Id, kRed, box.Need, false, 0});
    }
  }
  auto goal = GoalEditorDataParser::Parse({std::move(elements), std::move(links)});
  // One counter runs over all lanes, so no man id is given out twice, whether he is held or still
  // in flight.
  int next_man = 1000;
  for (const auto& lane : lanes) {
    for (const BoxSetup& box : lane) {
      // The parser must have made a box for every id in the setup, because the lookup is
      // dereferenced unchecked.
      EscapeGoalItemData& item = *goal->GoalItem(box.Id);
      for (int i = 0; i < box.Held; ++i) {
        item.AddContent(next_man++);
      }
      if (box.Collecting) {
        item.AddCollectingContent(next_man++);
      }
    }
  }
  return goal;
}

// "id state step" per entry, in plan order.
std::vector<std::string> Plan(const CalculateTurnInfoResult& result) {
  // The texts are indexed by the numeric value of the state, so their order must match the enum's.
  static const char* const kStates[] = {"none", "remove", "remove-linked", "stay"};
  std::vector<std::string> entries;
  for (const ItemTurnOutCalculateInfo& entry : result.Detail) {
    entries.push_back(std::to_string(entry.ItemData->Id()) + " " + kStates[static_cast<int>(entry.State)] +
                      " " + std::to_string(entry.TurnStepCount));
  }
  return entries;
}

TEST(TurnOutPlanTest, UnlinkedLanesSlideIntoTheGapsOfFullBoxes) {
  struct Case {
    const char* name;
    std::vector<BoxSetup> lane;
    std::vector<std::string> plan;
  };
  // A box slides one step for each box removed in front of it, so two full boxes give the third 2
  // steps. A box with a running flight stays and acts as a wall: in the collecting case box 3
  // gains only the gap of box 2 and moves 1.
  const Case cases[] = {
      {"full front box", {{1, 4, 4}, {2, 4, 2}, {3, 4, 0}}, {"1 remove 0", "2 none 1", "3 none 1"}},
      {"two full boxes", {{1, 4, 4}, {2, 4, 4}, {3, 4, 0}}, {"1 remove 0", "2 remove 0", "3 none 2"}},
      {"collecting front box",
       {{1, 4, 2, true}, {2, 4, 4}, {3, 4, 0}},
       {"1 stay 0", "2 remove 0", "3 none 1"}},
      {"nothing full", {{1, 4, 2}, {2, 4, 0}}, {"1 none 0", "2 none 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto goal = MakeGoal({c.lane});
    const CalculateTurnInfoResult result =
        goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::NonLinkedOnly);
    EXPECT_EQ(Plan(result), c.plan);
    // The last character is the step count of the rearmost box. This works because the counts have
    // one digit and, in these lanes, the rearmost box moves whenever any box does.
    EXPECT_EQ(result.HasMoveSteps, c.plan.back().back() != '0');
    const auto groups = result.GetWillTurnGroups();
    EXPECT_EQ(groups.empty(), result.IsEmpty());
  }
}

TEST(TurnOutPlanTest, AFullLinkIsListedOnlyWithoutRunningFlights) {
  for (const bool collecting : {false, true}) {
    SCOPED_TRACE(collecting);
    auto goal = MakeGoal({{{1, 4, 4}, {2, 4, 0}}, {{3, 4, 0}}, {{4, 4, 4}, {5, 4, 0}}}, {{1, 4}});
    if (collecting) {
      // Box 4 already holds its 4 men, yet one running flight is enough to hold back the whole
      // link, box 1 included.
      goal->GoalItem(4)->AddCollectingContent(77);
    }
    const CalculateTurnInfoResult linked = goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::LinkedOnly);
    if (collecting) {
      EXPECT_TRUE(linked.IsLinkedEmpty());
      EXPECT_TRUE(linked.IsEmpty());
    } else {
      EXPECT_EQ(linked.WillRemoveLinkIds, std::vector<int>{1});
      // The unlinked boxes behind are frozen in the linked plan; they slide in a later check.
      EXPECT_EQ(Plan(linked), (std::vector<std::string>{"1 remove-linked 0", "2 stay 0", "3 stay 0",
                                                        "4 remove-linked 0", "5 stay 0"}));
    }
  }
}

TEST(TurnOutPlanTest, ALinkedBoxMovesOnlyWhenItsWholeLinkCan) {
  // Boxes 2 and 5 are linked and each stands behind a front box. Box 1 is full in both runs; box 4
  // holds 4 or only 1, which decides whether box 5 has a gap to move into.
  for (const bool other_front_full : {false, true}) {
    SCOPED_TRACE(other_front_full);
    const auto goal = MakeGoal(
        {{{1, 4, 4}, {2, 4, 0}, {3, 4, 0}}, {{4, 4, other_front_full ? 4 : 1}, {5, 4, 0}}}, {{2, 5}});
    const CalculateTurnInfoResult all = goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::All);
    if (other_front_full) {
      EXPECT_EQ(Plan(all),
                (std::vector<std::string>{"1 remove 0", "2 none 1", "3 none 1", "4 remove 0", "5 none 1"}));
    } else {
      // Box 2 cannot follow box 5, so it stays a wall for box 3.
      EXPECT_EQ(Plan(all),
                (std::vector<std::string>{"1 remove 0", "2 none 0", "3 none 0", "4 none 0", "5 none 0"}));
    }
    // With linked boxes frozen, box 3 has a wall in front of it either way.
    EXPECT_FALSE(goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::NonLinkedOnly).HasMoveSteps);
  }
}

TEST(TurnOutPlanTest, EachFullLinkIsPlannedAloneWithTheOthersStandingStill) {
  const auto goal =
      MakeGoal({{{1, 4, 4}, {2, 4, 4}, {3, 4, 0}}, {{4, 4, 4}}, {{5, 4, 4}, {6, 4, 0}}}, {{1, 4}, {2, 5}});
  const CalculateTurnInfoResult linked = goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::LinkedOnly);
  // Both links are reported although box 2 stands behind box 1 in the same lane: a full linked box
  // need not be at the front.
  EXPECT_EQ(linked.WillRemoveLinkIds, (std::vector<int>{1, 2}));

  const CalculateTurnInfoResult first = goal->CalculateLinkWillTurnInfo(1);
  EXPECT_EQ(first.WillRemoveLinkIds, std::vector<int>{1});
  EXPECT_EQ(Plan(first), (std::vector<std::string>{"1 remove-linked 0", "2 stay 0", "3 stay 0",
                                                   "4 remove-linked 0", "5 stay 0", "6 stay 0"}));
  // Link 2 is planned on the unchanged goal, so boxes 1 and 4 are still there and stand still.
  const CalculateTurnInfoResult second = goal->CalculateLinkWillTurnInfo(2);
  EXPECT_EQ(Plan(second), (std::vector<std::string>{"1 stay 0", "2 remove-linked 0", "3 stay 0", "4 stay 0",
                                                    "5 remove-linked 0", "6 stay 0"}));
}

TEST(TurnOutPlanTest, ATurningLaneHoldsItsBoxesAndItsLinks) {
  auto goal = MakeGoal({{{1, 4, 4}, {2, 4, 0}}, {{3, 4, 4}}}, {{1, 3}});
  // Lanes are indexed from 0, so this is the lane of box 3. Box 3 stays because its lane is
  // turning, and full box 1 cannot leave without it, which leaves box 2 no gap.
  goal->Item(1).SetState(EscapeGoalGroupState::Turning);
  const CalculateTurnInfoResult all = goal->CalculateWillTurnInfo(CalculateWillTurnInfoFlag::All);
  EXPECT_TRUE(all.IsEmpty());
  EXPECT_EQ(Plan(all), (std::vector<std::string>{"1 none 0", "2 none 0", "3 stay 0"}));
}

}  // namespace
}  // namespace escape
