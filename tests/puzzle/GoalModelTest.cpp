/*
 * Tests the box model alone, without a board, services or animations. Levels are parsed from lanes
 * of boxes, given as id, colour, capacity, hidden and ice, and from links, given as lists of box
 * ids. The first tests ask which box a man of a colour is given, by the tap's own search or by the
 * forced one, as boxes fill, freeze, link or turn out. The last ones apply a turn-out plan and
 * follow the flights into a linked box.
 */
#include <gtest/gtest.h>

#include "TestColours.h"
#include "puzzle/document/GoalEditorDataParser.h"
#include "puzzle/model/EscapeGoalData.h"

namespace escape {
namespace {

using test::kBlue;
using test::kRed;

// Goes through the parser, so that links and lanes are set up as they are for a level's document.
std::unique_ptr<EscapeGoalData> MakeGoal(std::vector<std::vector<GoalEditorElement>> lanes,
                                         std::vector<std::vector<int>> links = {}) {
  return GoalEditorDataParser::Parse({std::move(lanes), std::move(links)});
}

void Fill(EscapeGoalItemData& item, int count) {
  // The counter lives on between calls, so no two men share an id, even across boxes and tests.
  // Nothing here checks the count against the box's capacity.
  static int next_man = 1000;
  for (int i = 0; i < count; ++i) {
    item.AddContent(next_man++);
  }
}

struct Choice {
  bool found;
  int lane;
  int box;
};

Choice TapChoice(const EscapeGoalData& goal, int color, const std::set<int>& picked) {
  // Starts at zero, so lane and box have a defined value even if the search fails without writing
  // them.
  Choice choice{};
  choice.found = goal.TryGetFirstValidGoalItem(color, picked, choice.lane, choice.box);
  return choice;
}

TEST(GoalChoiceTest, LeastNeedThenLowestLaneWins) {
  auto goal = MakeGoal({{{1, kRed, 4, false, 0}}, {{2, kRed, 4, false, 0}}, {{3, kBlue, 4, false, 0}}});
  // Boxes 1 and 2 both need four men; the tie goes to the lower lane.
  Choice choice = TapChoice(*goal, kRed, {});
  EXPECT_TRUE(choice.found);
  EXPECT_EQ(choice.lane, 0);
  EXPECT_EQ(choice.box, 1);
  // Box 2 now needs 4 - 3 = 1 man against four for box 1, so it wins in spite of its higher lane.
  Fill(*goal->GoalItem(2), 3);
  choice = TapChoice(*goal, kRed, {});
  EXPECT_EQ(choice.lane, 1);
  EXPECT_EQ(choice.box, 2);
  choice = TapChoice(*goal, 7, {});
  EXPECT_FALSE(choice.found);
  EXPECT_EQ(choice.lane, 0);
  EXPECT_EQ(choice.box, 0);
}

TEST(GoalChoiceTest, SecondBoxFallbackOnlyForLanesPickedInThisTap) {
  struct Case {
    const char* name;
    GoalEditorElement second;
    std::vector<std::vector<int>> links;
    // The lanes that have already been given a man in the current tap.
    std::set<int> picked;
    bool found;
  };
  const Case cases[] = {
      {"open second box of the colour", {2, kRed, 4, false, 0}, {}, {0}, true},
      {"lane not given a man in this tap", {2, kRed, 4, false, 0}, {}, {}, false},
      {"second box of another colour", {2, kBlue, 4, false, 0}, {}, {0}, false},
      {"hidden second box", {2, kRed, 4, true, 0}, {}, {0}, false},
      {"iced second box", {2, kRed, 4, false, 1}, {}, {0}, false},
      {"linked second box", {2, kRed, 4, false, 0}, {{2, 3}}, {0}, false},
      {"front box linked to an open box", {2, kRed, 4, false, 0}, {{1, 3}}, {0}, false},
  };
  for (const Case& c : cases) {
    auto goal = MakeGoal({{{1, kRed, 4, false, 0}, c.second}, {{3, kBlue, 4, false, 0}}}, c.links);
    // With the front box full, only the second box could take a man, so each case shows whether
    // the search may reach it.
    Fill(*goal->GoalItem(1), 4);
    const Choice choice = TapChoice(*goal, kRed, c.picked);
    EXPECT_EQ(choice.found, c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(choice.box, 2) << c.name;
    }
  }
}

TEST(GoalChoiceTest, FullLinkedFrontBoxHoldsItsLaneUntilTheLinkIsFull) {
  auto goal =
      MakeGoal({{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 0}}, {{3, kBlue, 4, false, 0}}}, {{1, 3}});
  Fill(*goal->GoalItem(1), 4);
  // Box 1 is full, but its partner, box 3, is empty. The lane counts no box as passed over, and
  // box 2 stays out of reach.
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 0);
  EXPECT_FALSE(TapChoice(*goal, kRed, {0}).found);
  // Filling the partner completes the link, which frees the way to box 2.
  Fill(*goal->GoalItem(3), 4);
  EXPECT_TRUE(goal->GetLinkGroup(1).IsAllLinkFull());
  EXPECT_EQ(TapChoice(*goal, kRed, {0}).box, 2);
}

TEST(GoalChoiceTest, FrontIndentByBoxState) {
  // GetFontIntend gives the number of boxes at the front that the lane passes over; the second
  // lane is empty to show that this gives 0.
  auto goal = MakeGoal({{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 0}, {3, kRed, 4, false, 0}}, {}});
  EXPECT_EQ(goal->Item(1).GetFontIntend(), 0) << "empty lane";
  auto& front = *goal->GoalItem(1);
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 0);
  Fill(front, 4);
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 1) << "full idle unlinked box is passed over";
  // A man still in flight keeps the full box in its place, since it must not be passed over before
  // he lands.
  front.AddCollectingContent(77);
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 0) << "full box still collecting holds its place";
  front.RemoveCollectingContent(77);
  front.SetTurningOut();
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 1) << "unlinked box turning out";
  EXPECT_FALSE(TapChoice(*goal, kRed, {}).found) << "no man for a lane whose next box has not moved";
  front.Release();
  // All three boxes are now done with. The result falls back to 0 instead of 3, which would point
  // past the end of the lane.
  Fill(*goal->GoalItem(2), 4);
  Fill(*goal->GoalItem(3), 4);
  EXPECT_EQ(goal->Item(0).GetFontIntend(), 0) << "every box passed over";
}

TEST(GoalChoiceTest, IcedFrontBoxIsLeftToTheForcedChoice) {
  auto goal = MakeGoal({{{1, kRed, 4, false, 2}}});
  EXPECT_FALSE(TapChoice(*goal, kRed, {}).found);
  // The forced search accepts a box under ice that the tap's search refuses.
  EXPECT_EQ(goal->FindFirstValidColorItem(kRed), goal->GoalItem(1));
  EXPECT_EQ(goal->FindFirstIceLockedItem(), goal->GoalItem(1));
  // Breaking five of two layers must stop at 0 and not go below it.
  goal->GoalItem(1)->BreakIce(5);
  EXPECT_EQ(goal->GoalItem(1)->IceRemainLockNum(), 0);
  EXPECT_TRUE(TapChoice(*goal, kRed, {}).found);
  EXPECT_EQ(goal->FindFirstIceLockedItem(), nullptr);
}

TEST(GoalChoiceTest, ForcedChoicePositionBeatsLaneAndStopsAtTheBound) {
  auto goal = MakeGoal({{{1, kBlue, 4, false, 0}, {2, kBlue, 4, false, 0}, {3, kRed, 4, false, 0}},
                        {{4, kBlue, 4, false, 0}},
                        {{5, kBlue, 4, false, 0}},
                        {{6, kBlue, 4, false, 0}, {7, kRed, 4, false, 0}}});
  // Box 3 is red too and in lane 0, but at position 2. Box 7 is at position 1, and position counts
  // before lane.
  EXPECT_EQ(goal->FindFirstValidColorItem(kRed)->Id(), 7);
  Fill(*goal->GoalItem(6), 4);
  // With boxes 6 and 1 full, box 2 in lane 0 is only at position 1, so boxes 4 and 5 at position 0
  // come before it.
  Fill(*goal->GoalItem(1), 4);
  EXPECT_EQ(goal->FindFirstValidColorItem(kBlue)->Id(), 4) << "lane 1 and 2 tie at position 0; lane 1 wins";
  EXPECT_EQ(goal->FindFirstValidColorItem(9), nullptr);

  std::vector<GoalEditorElement> deep;
  // The only red box is the last of 101, at position 100, which is beyond the reach of the search.
  for (int i = 0; i < 101; ++i) {
    deep.push_back({100 + i, i == 100 ? kRed : kBlue, 4, false, 0});
  }
  auto deep_goal = MakeGoal({deep});
  EXPECT_EQ(deep_goal->FindFirstValidColorItem(kRed), nullptr);
}

TEST(GoalChoiceTest, TargetLineColours) {
  auto goal = MakeGoal({{{1, kRed, 4, false, 0}, {2, kBlue, 4, false, 0}}, {{3, kBlue, 4, false, 0}}, {}});
  // The argument is a position across all lanes: 0 gives the colours of boxes 1 and 3, and 1 gives
  // that of box 2. The empty third lane adds nothing.
  EXPECT_EQ(goal->GetTargetLineValidColors(0), (std::set<int>{kRed, kBlue}));
  EXPECT_EQ(goal->GetTargetLineValidColors(1), std::set<int>{kBlue});
  // One man on his way to box 3 is enough to take its blue out of the front row's colours.
  goal->GoalItem(3)->AddCollectingContent(5);
  EXPECT_EQ(goal->GetTargetLineValidColors(0), std::set<int>{kRed});
}

// Writes each notice down as text, so that one comparison checks which boxes were reported, with
// what position and in what order.
class LayoutRecorder final : public EscapeDataListener_BoxLayoutChanged {
 public:
  void OnGoalItemLayoutIndexChanged(EscapeGoalItemData& item) override {
    calls.push_back("moved " + std::to_string(item.Id()) + " to " + std::to_string(item.LayoutIndex()));
  }
  void OnGoalItemRemoved(EscapeGoalItemData& item) override {
    calls.push_back("removed " + std::to_string(item.Id()));
  }
  std::vector<std::string> calls;
};

TEST(GoalTurnOutTest, PlansRemoveAndMoveBoxes) {
  auto goal = MakeGoal({{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 0}, {3, kRed, 4, false, 0}}});
  LayoutRecorder recorder;
  EscapeGoalData::BoxLayoutListeners listeners;
  listeners.Add(&recorder);
  const auto& items = goal->Item(0).Items();
  // Copied before the plan runs, because afterwards box 1 can no longer be looked up by its id.
  const auto first = items[0];
  // The number after the box is how far it moves forward: box 2 goes from 1 to 0 and box 3 from 2
  // to 1.
  const std::vector<ItemTurnOutCalculateInfo> plan{{ItemTurnState::Remove, items[0], 0, false},
                                                   {ItemTurnState::None, items[1], 1, false},
                                                   {ItemTurnState::None, items[2], 1, false}};
  goal->UpdateTurnoutData(1, 0, plan, listeners);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"removed 1", "moved 2 to 0", "moved 3 to 1"}));
  EXPECT_EQ(first->State(), EscapeGoalItemState::Destroyed);
  EXPECT_EQ(goal->GoalItem(1), nullptr);
  EXPECT_EQ(goal->ExistsItemsCount(), 2);
  // The total still counts the removed box, while the other two counts cover only boxes that
  // remain.
  EXPECT_EQ(goal->TotalItemCount(), 3);
  EXPECT_EQ(goal->Item(0).Count(), 2);
}

TEST(GoalTurnOutTest, LinkRunningSetFollowsFlights) {
  auto goal = MakeGoal({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}}, {{1, 2}});
  auto& box = *goal->GoalItem(1);
  // With two flights under way, the end of the first must leave the box and its link collecting;
  // only the second makes them idle.
  box.AddCollectingContent(10);
  box.AddCollectingContent(11);
  EXPECT_TRUE(goal->GetLinkGroup(1).IsCollectingRunning());
  EXPECT_EQ(box.State(), EscapeGoalItemState::Collecting);
  box.RemoveCollectingContent(10);
  EXPECT_EQ(box.State(), EscapeGoalItemState::Collecting);
  box.RemoveCollectingContent(11);
  EXPECT_EQ(box.State(), EscapeGoalItemState::Idle);
  EXPECT_FALSE(goal->GetLinkGroup(1).IsCollectingRunning());
  // Release destroys boxes whatever their state and leaves the goal without lanes.
  goal->Release();
  EXPECT_EQ(box.State(), EscapeGoalItemState::Destroyed);
  EXPECT_EQ(goal->GroupCount(), 0);
}

}  // namespace
}  // namespace escape
