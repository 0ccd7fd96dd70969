/*
 * Follows men from the tap on a hole to their boxes, seats or the dead pool, and boxes from full
 * to gone. The tap fixes each man's destination at once; the animations then carry this out, with
 * the run into the hole first and then one carrier per destination. When a full box has received
 * its men it turns out, the lane moves forward, and a new front box may claim seated men, until no
 * box is left and the level is won. The tests look at the labels of the processes made and at the
 * state left behind. TwelveRedMen gives twelve men to share out, so the expected counts add up to
 * twelve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RuleLevel.h"
#include "TestColours.h"
#include "puzzle/model/EscapeSubStationData.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/services/EscapeCollectManToDeadPoolService.h"
#include "puzzle/services/EscapeGoalCollectMapContentService.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"
#include "puzzle/services/EscapeStationCollectMapContentService.h"

namespace escape::test {
namespace {

// The outcome must not depend on when animations end. Manual lets a test end them in an order of
// its own, and InsideStart leaves nothing pending after a start.
const std::vector<ProcessEndMode> kModes{ProcessEndMode::NextStep, ProcessEndMode::Manual,
                                         ProcessEndMode::InsideStart};

// The boxes of a lane as "id@position".
std::vector<std::string> Lane(RuleLevel& level, int lane_id) {
  std::vector<std::string> boxes;
  // Reads the boxes still in the lane. The position comes from the box itself, so a box that was
  // not told of its move shows up as well.
  for (const auto& box : level.Data().GoalData().Item(lane_id).Items()) {
    boxes.push_back(std::to_string(box->Id()) + "@" + std::to_string(box->LayoutIndex()));
  }
  return boxes;
}

// In Manual mode the animations are first ended in the reverse of their starting order, the
// hardest order for code that counts on the first man arriving first.
void FinishAll(RuleLevel& level, ProcessEndMode mode) {
  if (mode == ProcessEndMode::Manual) {
    level.Processes().EndAllNewestFirst();
  }
  level.FinishAnimations();
}

TEST(GoalCollectionTest, MenOfOneActionAreCarriedPerBoxAndPerSubStation) {
  // Box 1 takes four men, box 2 four more, then sub-stations 0 and 1 two each.
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}, {{2, kRed, 4, false, 0}}}, {2, 2}),
                  ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // The tap is the level's first action, so its record is found under 1. It is checked for null
  // before it is copied.
  ASSERT_NE(level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1), nullptr);
  // A copy: a win releases the rules, and their tables with them.
  const auto info = *level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1);
  ASSERT_EQ(info.GoalCollectResult.size(), 8u);
  ASSERT_EQ(info.StationCollectResult.size(), 4u);
  EXPECT_EQ(level.Data().GoalData().GoalItem(1)->State(), EscapeGoalItemState::Collecting);
  EXPECT_EQ(level.Data().StationData().SubStation(0)->State(), EscapeSubStationState::Collecting_In);

  // Ends only the runs into the hole, whose labels start with "escape". The carriers they open
  // stay pending, so the checks below can see them at work.
  while (level.Processes().EndNewestPending("escape")) {
  }

  // The results are grouped by destination: entries 0 to 3 belong to box 1 and 4 to 7 to box 2.
  // With runs ending newest first, entry 7 opens the carrier to box 2 and entry 3 the one to box
  // 1.
  const auto first_man = [&](std::size_t index) {
    return std::to_string(info.GoalCollectResult[index].ManId);
  };
  // Seats are grouped likewise: entries 0 and 1 are for sub-station 0, entries 2 and 3 for
  // sub-station 1.
  const auto first_seated = [&](std::size_t index) {
    return std::to_string(info.StationCollectResult[index].ManId);
  };
  std::vector<std::string> carriers;
  for (const std::string& made : level.Processes().Made()) {
    if (!made.starts_with("escape")) {
      carriers.push_back(made);
    }
  }
  // Runs end newest first: the last man of each destination arrives first and opens its carrier.
  EXPECT_EQ(carriers, (std::vector<std::string>{"to station 1 man " + first_seated(3) + " tasks 1 action 1",
                                                "to station 0 man " + first_seated(1) + " tasks 1 action 1",
                                                "to goal 2 man " + first_man(7) + " tasks 3 action 1",
                                                "to goal 1 man " + first_man(3) + " tasks 3 action 1"}));
  // The runs are over but the carriers are not, so both services must still report work.
  EXPECT_TRUE(level.Rules().GoalCollectMapContent().HasMapContentProcessRunning());
  EXPECT_TRUE(level.Rules().StationCollectMapContent().HasMapContentProcessRunning());

  // Ending the carriers is what moves the men from their flight to the final state, Collected in a
  // box or IdleOnStation on a seat.
  level.Processes().EndAllNewestFirst();
  for (const auto& choice : info.GoalCollectResult) {
    EXPECT_EQ(Man(level, choice.ManId).State(), EscapeManState::Collected);
  }
  for (const auto& seat : info.StationCollectResult) {
    EXPECT_EQ(Man(level, seat.ManId).State(), EscapeManState::IdleOnStation);
  }
  EXPECT_EQ(level.Data().StationData().SubStation(0)->State(), EscapeSubStationState::Idle);
  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
}

TEST(GoalCollectionTest, AFullBoxTurnsOutAndItsLaneMovesForward) {
  for (const ProcessEndMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Box 1 is filled; the blue box behind it offers nothing to red men, who take seats.
    RuleLevel level(RuleLevel::TwelveRedMen(
                        {{{1, kRed, 4, false, 0}, {2, kBlue, 4, false, 0}, {3, kBlue, 4, false, 0}}}, {32}),
                    mode);
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    FinishAll(level, mode);

    // Box 1 is gone, and the two blue boxes have each moved up by one place.
    EXPECT_EQ(Lane(level, 0), (std::vector<std::string>{"2@0", "3@1"}));
    EXPECT_EQ(level.Data().GoalData().GoalItem(1), nullptr);
    EXPECT_EQ(level.Data().GoalData().Item(0).State(), EscapeGoalGroupState::Idle);
    EXPECT_EQ(level.Processes().MadeCount("lane turn-out action 1 lane 0"), 1u);
    // Twelve men less the four in box 1 leave eight seated, and no blue box may claim them.
    EXPECT_EQ(level.Data().StationData().SubStation(0)->UsedSeatCount(), 8);
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running);
    EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  }
}

TEST(GoalCollectionTest, AStationManIsClaimedWhenABoxOfHisColourReachesTheFront) {
  for (const ProcessEndMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Boxes 1 and 2 take eight men; four wait on the station until box 3 comes to the front.
    RuleLevel level(RuleLevel::TwelveRedMen(
                        {{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 0}, {3, kRed, 4, false, 0}}}, {32}),
                    mode);
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    ASSERT_NE(level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1), nullptr);
    const auto info = *level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1);
    std::vector<int> seated;
    for (const auto& seat : info.StationCollectResult) {
      seated.push_back(seat.ManId);
    }
    // Box 2 is filled in the same tap as box 1 although it stands behind it, but box 3 is out of
    // reach: 12 - 8 = 4 men go to the seats.
    ASSERT_EQ(seated.size(), 4u);
    FinishAll(level, mode);

    // Builds the list as the label writes it, joined by commas in seat order, so the check below
    // also fixes who flies and in which order.
    std::string men;
    for (const int man : seated) {
      men += (men.empty() ? "" : ",") + std::to_string(man);
      EXPECT_EQ(Man(level, man).State(), EscapeManState::Collected);
    }
    // All four men share one flight to box 3; a flight for each man would give other labels.
    EXPECT_EQ(level.Processes().MadeCount("station to goal action 1 station 0 goal 3 men [" + men + "]"), 1u);
    EXPECT_TRUE(level.Data().StationData().SubStation(0)->IsEmpty());
    // An emptied sub-station must also drop its colour, for which -1 stands.
    EXPECT_EQ(level.Data().StationData().SubStation(0)->StainColorId(), -1);
    // With box 3 filled and gone, the lane is empty and the level is won.
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
  }
}

TEST(GoalCollectionTest, LinkedBoxesTurnOutTogetherAndTheLastWinsTheLevelOnce) {
  for (const ProcessEndMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(
        RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}, {{2, kRed, 4, false, 0}}}, {32}, {{1, 2}}), mode);
    level.Scene().SetPlayerLevel(12);
    // Releases the rules when success is reported, while the turn-out that led to it may still be
    // running its last steps. Those steps must bear finding the rules released.
    level.ReleaseRulesOnSuccess();
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    FinishAll(level, mode);

    EXPECT_EQ(level.Processes().MadeCount("link turn-out action 1 link 1"), 1u);
    EXPECT_EQ(level.Processes().MadeCount("lane turn-out"), 0u);
    // The win depends on the boxes alone: the two take eight men, and the four still seated do not
    // hold it back.
    EXPECT_EQ(level.Data().GoalData().ExistsItemsCount(), 0);
    EXPECT_EQ(level.Data().GoalData().Item(0).State(), EscapeGoalGroupState::Empty);
    EXPECT_EQ(level.Data().GoalData().Item(1).State(), EscapeGoalGroupState::Empty);
    EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::Success);
    // Comparing the full list shows that the win is reported once, although two boxes leave
    // together. The player's level rises by one, from 12 to 13.
    EXPECT_EQ(level.Scene().JournalOf("success"), std::vector<std::string>{"success level 12"});
    EXPECT_EQ(level.Scene().JournalOf("player level"), std::vector<std::string>{"player level 13"});
  }
}

TEST(GoalCollectionTest, LinkedBoxesBehindAFullLinkComeForwardTogetherAndClaimTheStation) {
  for (const ProcessEndMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Boxes 2 and 1 take six men; the linked boxes behind them offer nothing yet, so six take seats.
    RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}, {3, kRed, 4, false, 0}},
                                             {{2, kRed, 2, false, 0}, {4, kRed, 2, false, 0}}},
                                            {32}, {{1, 2}, {3, 4}}),
                    mode);
    level.ReleaseRulesOnSuccess();
    // The numbers close exactly: 4 + 2 men fill the first link, and the six seated men are the 4 +
    // 2 that the second link needs.
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    FinishAll(level, mode);

    // The first link's own plan moves the second link forward; no lane turns out alone.
    for (const std::string made :
         {"link turn-out action 1 link 1", "station to goal action 1 station 0 goal 3",
          "station to goal action 1 station 0 goal 4", "link turn-out action 1 link 2"}) {
      // The label is matched by its beginning, so the list of men at the end of a flight's label
      // can be left out.
      EXPECT_EQ(level.Processes().MadeCount(made), 1u) << made;
    }
    EXPECT_EQ(level.Processes().MadeCount("lane turn-out"), 0u);
    EXPECT_EQ(level.Data().GoalData().ExistsItemsCount(), 0);
    // A single entry shows that two links turning out one after the other still win the level only
    // once.
    EXPECT_EQ(level.Scene().JournalOf("player level"), std::vector<std::string>{"player level 11"});
  }
}

TEST(GoalCollectionTest, ASubStationWithMenFlyingInGivesNobodyEvenWhenAFlightOutEnds) {
  EscapeSubStationData sub_station(0, 32);
  sub_station.AddContent(1);
  sub_station.AddContent(2);
  // Flight 7 takes men out, and the state shows it as long as nobody is flying in.
  sub_station.SetCollectToGoalStart(7);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Collecting_Out);
  sub_station.AddContent(3);
  // An arrival outranks the flight out. When flight 7 ends, the state must stay Collecting_In, and
  // only the end with the same pair (2, 3) makes the sub-station idle.
  sub_station.SetCollectingManStart(2, 3);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Collecting_In);
  sub_station.SetCollectToGoalEnd(7);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Collecting_In);
  sub_station.SetCollectingManEnd(2, 3);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Idle);
}

TEST(GoalCollectionTest, AHalfFullLinkHoldsBothLanes) {
  RuleLevel level(
      RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}}, {32}, {{1, 2}}),
      ProcessEndMode::NextStep);
  // The red men fill box 1, but nobody on this board is blue, so its partner, box 2, stays empty.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.FinishAnimations();

  EXPECT_EQ(level.Processes().MadeCount("link turn-out"), 0u);
  EXPECT_EQ(level.Processes().MadeCount("lane turn-out"), 0u);
  // Box 1 is full and still at the front: a linked box may leave only when its whole link is full.
  EXPECT_EQ(Lane(level, 0), std::vector<std::string>{"1@0"});
  EXPECT_TRUE(level.Data().GoalData().GoalItem(1)->IsFull());
}

TEST(GoalCollectionTest, LostMenFallIntoTheDeadPoolWithOneCarrierPerActionAndTheLevelFails) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}}, {4}), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  ASSERT_NE(level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1), nullptr);
  // A copy: a win releases the rules, and their tables with them.
  const auto info = *level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1);
  // Four men go to the box and four to the seats, which leaves 12 - 8 = 4 without a place.
  ASSERT_EQ(info.FailCollectResult.size(), 4u);
  while (level.Processes().EndNewestPending("escape")) {
  }
  // The four lost men arrive one by one, but the first opens the carrier and the others join it.
  EXPECT_EQ(level.Processes().MadeCount("to dead pool action 1"), 1u);
  EXPECT_TRUE(level.Rules().DeadPoolCollectMapContent().HasMapContentProcessRunning());

  // The falls end in the order the men were handed over; the carrier closes after the last.
  std::vector<int> fell;
  // Ends one fall per round and stops when a round finds none. The labels are read anew each time
  // because ending a process changes the pending list and its indexes.
  for (bool ended = true; ended;) {
    ended = false;
    const std::vector<std::string> labels = level.Processes().PendingLabels();
    for (std::size_t index = 0; index < labels.size() && !ended; ++index) {
      // Takes the first match, the oldest pending fall, and leaves the carriers to the box and the
      // seats alone.
      if (labels[index].starts_with("to dead pool")) {
        level.Processes().EndPending(index);
        ended = true;
      }
    }
    for (const int man : info.FailCollectResult) {
      // Notes a man in the round in which he first shows the end state; the search in the list
      // keeps men of earlier rounds from being added again.
      if (Man(level, man).State() == EscapeManState::CollectFailEnd &&
          std::find(fell.begin(), fell.end(), man) == fell.end()) {
        fell.push_back(man);
      }
    }
  }
  // The runs ended newest first, so the man listed last was handed over first and falls first.
  std::vector<int> expected = info.FailCollectResult;
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(fell, expected);
  EXPECT_FALSE(level.Rules().DeadPoolCollectMapContent().HasMapContentProcessRunning());
  EXPECT_EQ(level.Data().FailData().GetAll().size(), 4u);

  // The dispatch failed the level at the first lost man; the full box still turns out, but no victory
  // follows, and the screen asks for a revive with CollectDead once the board is still.
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
  level.Processes().EndAllNewestFirst();
  level.RunFrames(4);
  // No box is left, which would otherwise be a win. The failure that has begun must take
  // precedence.
  EXPECT_EQ(level.Data().GoalData().ExistsItemsCount(), 0);
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::FailWaitRevive);
  EXPECT_EQ(level.Data().GameStateData().RecentFailType(), GameFailType::CollectDead);
  EXPECT_EQ(level.Scene().JournalOf("show revive"), std::vector<std::string>{"show revive 0"});
  EXPECT_TRUE(level.Scene().JournalOf("success").empty());
}

TEST(GoalCollectionTest, NothingFollowsATurnOutWhileTheLevelIsFailing) {
  RuleLevel level(RuleLevel::TwelveRedMen(
                      {{{1, kRed, 4, false, 0}, {2, kRed, 4, false, 0}, {3, kRed, 4, false, 0}}}, {32}),
                  ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Set by hand after the tap and before the animations end, so the turn-outs finish on a level
  // that is already failing.
  level.Data().GameStateData().ChangeState_WillFail();
  level.FinishAnimations();

  // Boxes 1 and 2 turn out, but box 3 neither slides forward nor claims the seated men.
  EXPECT_EQ(level.Processes().MadeCount("station to goal"), 0u);
  // The four men seated by the tap are still there; a claim by box 3 would have emptied the seats.
  EXPECT_EQ(level.Data().StationData().SubStation(0)->UsedSeatCount(), 4);
  EXPECT_EQ(level.Data().GameStateData().State(), EscapeGameState::RunningButWillFail);
  EXPECT_TRUE(level.Scene().JournalOf("success").empty());
}

TEST(GoalCollectionTest, ReleaseKillsEveryCarrierAndFlightWithoutTheirEnds) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}}, {4}), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  // Ends the runs only, which leaves the carriers open for Release to find.
  while (level.Processes().EndNewestPending("escape")) {
  }
  ASSERT_TRUE(level.Rules().IsMapContentProcessRunning());
  level.Rules().Release();
  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  // One carrier each to the box, the sub-station and the dead pool makes three.
  EXPECT_EQ(level.Processes().KilledCount(), 3);
  // Nothing may come of ending processes after the release: box 1 had all its men assigned, and
  // still no turn-out starts.
  level.Processes().EndAllNewestFirst();
  EXPECT_EQ(level.Processes().MadeCount("lane turn-out"), 0u);
}

}  // namespace
}  // namespace escape::test
