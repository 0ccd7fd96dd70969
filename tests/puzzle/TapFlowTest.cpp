/*
 * Follows a tap on a hole from the click request to its last consequence: which men leave the
 * board, where they are booked, and how the hole, the ice and the listeners react. Each test loads
 * a level, taps content by id, and compares the model, the scene's journal and the list of
 * processes made. The completion mode decides when animations end; with Manual they stay pending
 * until the test ends them, so the steps between can be checked. Journal comparisons are exact and
 * ordered, which is why some tests clear the journal just before the part they examine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "TestColours.h"
#include "framework/EventSender.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/seam/EscapeGuideEvents.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"

namespace escape::test {
namespace {

// Returns the ids of the men booked into the box, in booking order. The box must exist, as the
// item is dereferenced unchecked.
std::vector<int> BoxMen(RuleLevel& level, int box_id) {
  return level.Data().GoalData().GoalItem(box_id)->CollectedList();
}

// Hears the hole-click results and can throw from them.
class ClickResults final : public EscapeContentInputService::IHoleClickListener {
 public:
  void OnHoleClickResult(const std::vector<ManGroup>& rs) override {
    // The number of groups is stored before the throw, so a call that fails is recorded too. A tap
    // that finds nobody adds a 0.
    results_.push_back(static_cast<int>(rs.size()));
    if (throw_) {
      throw std::runtime_error("listener failed");
    }
  }
  std::vector<int> results_;
  bool throw_ = false;
};

TEST(TapFlowTest, APlainTapEmptiesTheTilesAndBooksEveryManInOrder) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  const int hole_id = level.ContentAt(0, 4);
  // The reach search's group order: the cell next to the hole first, then the one behind it.
  std::vector<int> men;
  for (const TileCoord tile : {TileCoord(0, 2), TileCoord(1, 2), TileCoord(0, 3), TileCoord(1, 3),
                               TileCoord(0, 0), TileCoord(1, 0), TileCoord(0, 1), TileCoord(1, 1)}) {
    men.push_back(level.ContentAt(tile.X(), tile.Y()));
  }

  ASSERT_TRUE(level.Tap(hole_id));

  // No animation has been finished yet: the model gives up the tiles during the tap itself.
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 4; ++y) {
      EXPECT_EQ(testing::TileAt(level.Data().MapData(), TileCoord(x, y)).ContentData(), nullptr);
    }
  }
  // Their flights to the boxes count as started from the dispatch on.
  for (const int man : men) {
    EXPECT_EQ(Man(level, man).State(), EscapeManState::CollectingMapToGoal);
  }
  // Eight men fill two boxes of four: the first four in reach order go to box 1, the other four to
  // box 2.
  EXPECT_EQ(BoxMen(level, 1), std::vector<int>(men.begin(), men.begin() + 4));
  EXPECT_EQ(BoxMen(level, 2), std::vector<int>(men.begin() + 4, men.end()));
  const std::string hole = std::to_string(hole_id);
  // The unlock comes last, so the click, the sound and the records all happen while the request
  // holds its lock.
  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{"lock click_request", "view " + hole + " click", "sound HoleClick",
                                      "valid step 1", "swap men colour 1 count 8 area 'Target:8 '",
                                      "unlock click_request"}));
  // The tap makes one process per man, and the first one belongs to the first man in reach order.
  ASSERT_EQ(level.Processes().Made().size(), 8u);
  EXPECT_EQ(level.Processes().Made()[0],
            "escape action 1 hole " + hole + " man " + std::to_string(men[0]) + " enter tiles 8");
  EXPECT_FALSE(level.Scene().Recorder().IsActionConsiderPropUse(1));
  EXPECT_TRUE(level.Rules().IsMapContentProcessRunning());

  level.FinishAnimations();
  for (const int man : men) {
    EXPECT_EQ(Man(level, man).State(), EscapeManState::Collected);
  }
  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
}

TEST(TapFlowTest, ATapThatFindsNobodyPlaysTheInvalidSoundAndChangesNothing) {
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 20, false, 0}}}, {32}), ProcessEndMode::NextStep);
  const int hole_id = level.ContentAt(0, 4);
  // This tap takes the men away, so that the next one on the same hole finds nobody.
  ASSERT_TRUE(level.Tap(hole_id));
  level.FinishAnimations();
  // Taken after the animations have finished; otherwise their ends, not the second tap, could
  // account for a difference.
  const std::string before = level.Snapshot();
  const std::size_t made = level.Processes().Made().size();
  level.Scene().ClearJournal();
  ClickResults results;
  // Added after the first tap, so that the results hold the second tap alone.
  level.Rules().Input().HoleClickListeners().Add(&results);

  ASSERT_TRUE(level.Tap(hole_id));

  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{"lock click_request", "view " + std::to_string(hole_id) + " click",
                                      "sound HoleClickInvalid", "swap nobody colour 0 count 0 area ''",
                                      "unlock click_request"}));
  // An empty search is still announced, once and with zero groups.
  EXPECT_EQ(results.results_, std::vector<int>{0});
  EXPECT_EQ(level.Snapshot(), before);
  EXPECT_EQ(level.Processes().Made().size(), made);
}

TEST(TapFlowTest, TapsThatMeanNothingOnlyAnswer) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  const std::string before = level.Snapshot();
  const int hole_id = level.ContentAt(0, 4);
  const int man_id = level.ContentAt(0, 0);

  EXPECT_TRUE(level.Tap(man_id));
  // An id that no content of this level is expected to have.
  EXPECT_TRUE(level.Tap(987654));
  level.Data().GameStateData().ChangeState_WillFail();
  EXPECT_TRUE(level.Tap(hole_id));
  // Back to running, so that the prepared UFO is the one thing left that can hold back the next
  // tap.
  level.Data().GameStateData().ChangeState_Running();
  level.Data().SetPreparedProp(PropType::UFO);
  EXPECT_TRUE(level.Tap(hole_id));

  EXPECT_EQ(level.Snapshot(), before);
  EXPECT_TRUE(level.Scene().JournalOf("sound").empty());
  EXPECT_TRUE(level.Scene().LockReasons().empty());
  EXPECT_TRUE(level.Processes().Made().empty());
}

TEST(TapFlowTest, TheResponseRunsOnceAlsoWhenTheRequestThrows) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  ClickResults results;
  // The listener's exception has to reach the caller, and the response must still have run exactly
  // once by then.
  results.throw_ = true;
  level.Rules().Input().HoleClickListeners().Add(&results);
  int responses = 0;

  EXPECT_THROW(
      level.Rules().Input().RequestClickContent(1, level.ContentAt(0, 4), [&responses] { ++responses; }),
      std::runtime_error);
  EXPECT_EQ(responses, 1);
  results.throw_ = false;
  // With the listener quiet again, this shows two things: a request works after one that threw,
  // and a null response is accepted.
  EXPECT_NO_THROW(level.Rules().Input().RequestClickContent(2, level.ContentAt(0, 4), nullptr));
}

TEST(TapFlowTest, TheGuideHearsProductiveTapsOnlyAtTheFirstTwoLevels) {
  // Pairs of player level and expected events. The hole is tapped twice, but the first tap takes
  // all the men, so the second is not productive and even levels 1 and 2 expect one event.
  for (const auto& [player_level, expected] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 0}}) {
    SCOPED_TRACE(player_level);
    RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
    level.Scene().SetPlayerLevel(player_level);
    std::vector<int> heard;
    const auto handler = EventHandler<IGuideHole>::FromCallable(
        [&heard](const IGuideHole& event) { heard.push_back(event.Field1()); });
    EventSender::Register(handler);
    const int hole_id = level.ContentAt(0, 4);
    level.Tap(hole_id);
    level.Tap(hole_id);
    // The handler refers to a vector local to this round, so it is unregistered before the round
    // ends.
    EventSender::Unregister(handler);
    // Builds a list of expected copies of the id: one at levels 1 and 2, none at level 3.
    EXPECT_EQ(heard, std::vector<int>(static_cast<std::size_t>(expected), hole_id));
  }
}

TEST(TapFlowTest, MenWithoutABoxTakeSeatsAndThenFallIntoTheDeadPool) {
  // Twelve red men meet a red box of four, a blue box in a lane of its own and four station seats.
  // Four are boxed, four seated and four are left over, while the blue box stays empty.
  RuleLevel level(RuleLevel::TwelveRedMen({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}}, {4}),
                  ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

  // Action ids count from 1, and this is the level's first tap.
  const auto* info = level.Rules().ManAfterHoleDispatch().FindActionStartInfo(1);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->GoalCollectResult.size(), 4u);
  ASSERT_EQ(info->StationCollectResult.size(), 4u);
  ASSERT_EQ(info->FailCollectResult.size(), 4u);
  std::vector<int> boxed;
  for (const auto& choice : info->GoalCollectResult) {
    EXPECT_EQ(choice.GoalId, 1);
    boxed.push_back(choice.ManId);
  }
  // The start info and the model must name the same men in the same order; the seats and the dead
  // pool are compared in the same way below.
  EXPECT_EQ(BoxMen(level, 1), boxed);
  EXPECT_TRUE(BoxMen(level, 2).empty());
  const EscapeSubStationData& seats = *level.Data().StationData().SubStation(0);
  EXPECT_EQ(seats.StainColorId(), kRed);
  for (int seat = 0; seat < 4; ++seat) {
    // Seats are handed out from index 0 upwards, without gaps.
    EXPECT_EQ(info->StationCollectResult[static_cast<std::size_t>(seat)].SeatIndex, seat);
    EXPECT_EQ(seats.Seats()[static_cast<std::size_t>(seat)],
              info->StationCollectResult[static_cast<std::size_t>(seat)].ManId);
  }
  EXPECT_EQ(level.Data().FailData().GetAll(), info->FailCollectResult);
  for (const int man : info->FailCollectResult) {
    EXPECT_EQ(Man(level, man).State(), EscapeManState::CollectFailStart);
  }
  // The count covers all twelve men, but the areas add up to eight: the four who fall into the
  // dead pool are given no area.
  EXPECT_EQ(level.Scene().JournalOf("swap"),
            std::vector<std::string>{"swap men colour 1 count 12 area 'Temporary:4 Target:4 '"});
}

TEST(TapFlowTest, EachTapIsItsOwnEscapeAction) {
  RuleLevel level(RuleLevel::FixtureLevel("two_colours"), ProcessEndMode::NextStep);
  const int left_hole = level.ContentAt(0, 4);
  const int right_hole = level.ContentAt(8, 4);
  ASSERT_TRUE(level.Tap(left_hole));
  // Tapped while the first hole's animations are unfinished, so both actions are open at once.
  ASSERT_TRUE(level.Tap(right_hole));
  const auto& dispatch = level.Rules().ManAfterHoleDispatch();
  for (const auto& [action, hole] : std::vector<std::pair<int, int>>{{1, left_hole}, {2, right_hole}}) {
    SCOPED_TRACE(action);
    const auto* info = dispatch.FindActionStartInfo(action);
    ASSERT_NE(info, nullptr);
    const std::size_t men =
        info->GoalCollectResult.size() + info->StationCollectResult.size() + info->FailCollectResult.size();
    EXPECT_GT(men, 0u);
    // The trailing space ends the hole id, so that hole 1 would not also match the processes of
    // hole 12.
    const std::string prefix =
        "escape action " + std::to_string(action) + " hole " + std::to_string(hole) + " ";
    std::size_t runs = 0;
    for (const std::string& made : level.Processes().Made()) {
      runs += made.starts_with(prefix) ? 1 : 0;
    }
    // Boxed, seated and failed men alike run to the hole, so the action has one process for each
    // of them.
    EXPECT_EQ(runs, men);
  }
  EXPECT_EQ(dispatch.FindActionStartInfo(3), nullptr);
}

TEST(TapFlowTest, AGroupTileWithoutAManIsSkippedInsteadOfStoppingTheTap) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  const int man_id = level.ContentAt(0, 0);
  // The capture has to exist before the call that logs the warning.
  platform::ScopedLogCapture log;

  // Calls the service directly with a hand-made group, to get a tile without a man, (4,0), in
  // front of one that has a man, (0,0).
  const auto ids = level.Rules().ManOnMap().BeginEscape(1, level.ContentAt(0, 4),
                                                        {ManGroup{{TileCoord(4, 0), TileCoord(0, 0)}}});

  // One inner list per group: the group keeps its place and holds just the man that was found.
  EXPECT_EQ(ids, std::vector<std::vector<int>>{{man_id}});
  EXPECT_EQ(Man(level, man_id).State(), EscapeManState::CollectRunningToHole);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no man on tile (4,0)"));
}

TEST(TapFlowTest, ALimitedHoleCountsEachArrivalAndGoesWithItsLast) {
  // Manual keeps the eight runs pending, so that the counters can be read after each arrival.
  RuleLevel level(RuleLevel::SampleLevel(3), ProcessEndMode::Manual);
  const int hole_id = level.ContentAt(0, 6);
  const std::string view = "view " + std::to_string(hole_id) + " ";
  ASSERT_TRUE(level.Tap(hole_id));
  ASSERT_EQ(level.Processes().PendingCount(), 8u);
  level.Scene().ClearJournal();

  for (int arrived = 1; arrived <= 8; ++arrived) {
    // The text picks out the runs to the hole, whatever else may be pending. Ending the newest
    // first shows that the counting does not rely on the order of departure.
    level.Processes().EndNewestPending("escape");
    EXPECT_EQ(Hole(level, hole_id).CollectedCount(), arrived);
    // The two counters always add up to the limit of 8: after three arrivals they are 3 and 5.
    EXPECT_EQ(Hole(level, hole_id).RemainLimitCount(), 8 - arrived);
  }

  EXPECT_EQ(Hole(level, hole_id).State(), EscapeHoleState::Destroyed);
  for (const TileCoord& cover : Hole(level, hole_id).Covers()) {
    EXPECT_EQ(testing::TileAt(level.Data().MapData(), cover).ContentData(), nullptr);
  }
  // Each of the eight arrivals updates the view, the last one included; then come the sound, the
  // closing of the view and its release, eleven entries in all.
  std::vector<std::string> expected(8, view + "limit");
  expected.insert(expected.end(),
                  {"sound HoleClear", view + "limit over", "release view " + std::to_string(hole_id)});
  EXPECT_EQ(level.Scene().Journal(), expected);

  // A hole that is gone takes no tap at all.
  level.Scene().ClearJournal();
  EXPECT_TRUE(level.Tap(hole_id));
  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{"lock click_request", "unlock click_request"}));
}

TEST(TapFlowTest, ASecondTapOnALimitedHoleNeverSendsMoreThanItsLimit) {
  // Run with two completion modes, because the limit must hold however the ends are delivered.
  for (const ProcessEndMode mode : {ProcessEndMode::NextStep, ProcessEndMode::Manual}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(RuleLevel::SampleLevel(3), mode);
    const int hole_id = level.ContentAt(0, 6);
    ASSERT_TRUE(level.Tap(hole_id));
    ASSERT_EQ(level.Processes().MadeCount("escape"), 8u);

    // No man has been counted as arrived yet, but the eight on their way already use up the limit,
    // so this tap is answered as invalid.
    ASSERT_TRUE(level.Tap(hole_id));
    EXPECT_EQ(level.Processes().MadeCount("escape"), 8u);
    EXPECT_EQ(level.Scene().JournalOf("sound"),
              (std::vector<std::string>{"sound HoleClick", "sound HoleClickInvalid"}));

    // Halfway, the men still running keep their room.
    level.Processes().EndPending(0);
    level.Processes().EndPending(0);
    level.Processes().EndPending(0);
    level.Processes().EndPending(0);
    ASSERT_TRUE(level.Tap(hole_id));
    // Arrived and running men together still make eight, so there is no room for another.
    EXPECT_EQ(level.Processes().MadeCount("escape"), 8u);

    level.FinishAnimations();
    EXPECT_EQ(Hole(level, hole_id).CollectedCount(), 8);
    EXPECT_EQ(Hole(level, hole_id).State(), EscapeHoleState::Destroyed);
  }
}

TEST(TapFlowTest, ASecondLayerTakesItsColourFirstAndThenOpensTheHole) {
  // The hole's second layer asks for four men; below it waits the hole's own limit of eight.
  RuleLevel level(RuleLevel::SampleLevel(10), ProcessEndMode::Manual);
  const int hole_id = level.ContentAt(0, 4);
  const std::string view = "view " + std::to_string(hole_id) + " ";
  ASSERT_TRUE(level.Tap(hole_id));
  ASSERT_EQ(level.Processes().PendingCount(), 4u);
  level.Scene().ClearJournal();

  for (int arrived = 1; arrived <= 4; ++arrived) {
    level.Processes().EndPending(0);
    int color = 0;
    int need = 0;
    // Both arguments are filled by the call; need is read only while the layer is active.
    const bool active = Hole(level, hole_id).IsSecondLayerActive(color, need);
    // The need falls 3, 2, 1 with the first three arrivals, and the fourth one closes the layer.
    EXPECT_EQ(active, arrived < 4);
    if (active) {
      EXPECT_EQ(need, 4 - arrived);
    }
  }
  // The fourth arrival still updates the layer, then clears it with the sound, and at last the
  // view shows the limit that was hidden until then.
  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{view + "second layer", view + "second layer", view + "second layer",
                                      view + "second layer", "sound HoleClear", view + "second layer over",
                                      view + "limit"}));
  // The four men of the layer are not charged to the hole's own limit.
  EXPECT_EQ(Hole(level, hole_id).RemainLimitCount(), 8);

  // The hole's own colour is asked again, up to its limit.
  ASSERT_TRUE(level.Tap(hole_id));
  // The first tap's four runs have all ended, so the eight counted here come from this tap.
  EXPECT_EQ(level.Processes().PendingCount("escape"), 8u);
}

TEST(TapFlowTest, ArrivalsMeltTheIceOfFrozenMen) {
  RuleLevel level(RuleLevel::FixtureLevel("ice_box"), ProcessEndMode::Manual);
  const int frozen = level.ContentAt(8, 2);
  ASSERT_EQ(Man(level, frozen).State(), EscapeManState::BufLocked);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  ASSERT_EQ(level.Processes().PendingCount(), 8u);

  for (int arrived = 1; arrived <= 4; ++arrived) {
    // Checked before each end, so the man is seen frozen after 0, 1, 2 and 3 arrivals; the fourth
    // frees him, although eight men are on their way.
    EXPECT_EQ(Man(level, frozen).State(), EscapeManState::BufLocked) << arrived;
    level.Processes().EndPending(0);
  }
  EXPECT_EQ(Man(level, frozen).State(), EscapeManState::Idle);
}

TEST(TapFlowTest, AHoleWithoutAViewIsStillCountedAndDestroyed) {
  // The last argument leaves out the views, so the model has to count and destroy without anything
  // to show it on.
  RuleLevel level(RuleLevel::SampleLevel(3), ProcessEndMode::NextStep, false);
  const int hole_id = level.ContentAt(0, 6);
  ASSERT_TRUE(level.Tap(hole_id));
  level.FinishAnimations();
  EXPECT_EQ(Hole(level, hole_id).State(), EscapeHoleState::Destroyed);
  EXPECT_TRUE(level.Scene().JournalOf("view").empty());
  // The clearing sound is missing as well: it goes with the view, not with the hole's state in the
  // model.
  EXPECT_TRUE(level.Scene().JournalOf("sound HoleClear").empty());
}

// Hears the hole-click announcements of the model.
class HoleClicks final : public EscapeDataListener_Hole {
 public:
  void OnHoleClicked(int hole_id, std::optional<PropType> prop) override {
    // A plain tap on hole 12 would give "12", and one with the rainbow "12 Rainbow".
    clicks_.push_back(std::to_string(hole_id) + (prop ? " " + std::string(PropTypeName(*prop)) : ""));
  }
  std::vector<std::string> clicks_;
};

TEST(TapFlowTest, ARainbowTapAnswersBeforeTheResponseAndRunsNoPlainTapStep) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  HoleClicks clicks;
  level.Data().Listener().HoleListeners.Add(&clicks);
  level.Data().SetPreparedProp(PropType::Rainbow);
  const int hole_id = level.ContentAt(0, 4);

  ASSERT_TRUE(level.Tap(hole_id));

  // Compared with a plain tap, the click view, the click sound and the valid step are absent, and
  // the rainbow takes four men where the plain tap takes eight.
  EXPECT_EQ(level.Scene().Journal(),
            (std::vector<std::string>{
                "lock click_request", "prop use Rainbow 1", "swap men colour 1 count 4 area 'Target:4 '",
                "view " + std::to_string(hole_id) + " rainbow", "unlock click_request"}));
  EXPECT_TRUE(level.Scene().Recorder().IsActionConsiderPropUse(1));
  EXPECT_EQ(clicks.clicks_, std::vector<std::string>{std::to_string(hole_id) + " Rainbow"});
  level.Data().Listener().HoleListeners.Remove(&clicks);
}

// On this board the rainbow finds no man around the hole, so the prop is neither recorded as used
// nor announced to the hole listeners.
TEST(TapFlowTest, AnEmptyRainbowRingRecordsNoPropUse) {
  RuleLevel level(RuleLevel::SampleLevel(3), ProcessEndMode::NextStep);
  HoleClicks clicks;
  level.Data().Listener().HoleListeners.Add(&clicks);
  level.Data().SetPreparedProp(PropType::Rainbow);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 6)));

  EXPECT_TRUE(level.Scene().JournalOf("prop use").empty());
  EXPECT_FALSE(level.Scene().Recorder().IsActionConsiderPropUse(1));
  EXPECT_TRUE(clicks.clicks_.empty());
  level.Data().Listener().HoleListeners.Remove(&clicks);
}

TEST(TapFlowTest, ThePropGuideHearsPropTaps) {
  // One prop, the kind of content tapped with it, and how many events of each sort must follow.
  struct Case {
    PropType prop;
    bool on_hole;
    int ufo_finished;
    int prop_guided;
  };
  // The UFO finishes its guide on a man but counts as a general prop tap on a hole; the rainbow is
  // heard on a hole and ignored on a man.
  for (const Case& c : std::vector<Case>{{PropType::UFO, false, 1, 0},
                                         {PropType::UFO, true, 0, 1},
                                         {PropType::Rainbow, true, 0, 1},
                                         {PropType::Rainbow, false, 0, 0}}) {
    SCOPED_TRACE(std::string(PropTypeName(c.prop)) + (c.on_hole ? " on a hole" : " on a man"));
    RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
    level.Scene().SetPropGuiding(true);
    level.Data().SetPreparedProp(c.prop);
    int ufo_finished = 0;
    std::vector<int> prop_guided;
    const auto on_ufo = EventHandler<IUFOGuideFinishEvent>::FromCallable(
        [&](const IUFOGuideFinishEvent&) { ++ufo_finished; });
    const auto on_prop = EventHandler<IPropGuideEvent>::FromCallable(
        [&](const IPropGuideEvent& event) { prop_guided.push_back(event.Field1()); });
    EventSender::Register(on_ufo);
    EventSender::Register(on_prop);
    const int content_id = c.on_hole ? level.ContentAt(0, 4) : level.ContentAt(0, 0);
    EXPECT_TRUE(level.Tap(content_id));
    // The handlers hold references to this round's counters, so they are removed before those go
    // out of scope.
    EventSender::Unregister(on_ufo);
    EventSender::Unregister(on_prop);
    EXPECT_EQ(ufo_finished, c.ufo_finished);
    // Checks the id carried by the event as well as the number of events.
    EXPECT_EQ(prop_guided, std::vector<int>(static_cast<std::size_t>(c.prop_guided), content_id));
  }
}

// Every hole tapped twice, each tap's animations finished before the next tap, in the mode's own order: the
// order in which the animations end must not change the outcome.
std::string PlayEveryHoleTwice(int sample_level, ProcessEndMode mode) {
  RuleLevel level(RuleLevel::SampleLevel(sample_level), mode);
  // The ids are collected before play begins, because holes can be destroyed by it; a tap on a
  // hole that is gone still answers.
  std::vector<int> holes;
  for (const IEscapeTileContentData* hole : level.Data().GetAllContentByType(MapElementType::NormalHole)) {
    holes.push_back(hole->GetContentId());
  }
  // A second round is needed for holes that change in the first, such as one whose second layer
  // must be filled before it takes its own colour.
  for (int round = 0; round < 2; ++round) {
    for (const int hole : holes) {
      if (!level.Tap(hole)) {
        // The error text takes the place of the snapshot, so the caller's checks fail and show it.
        return "a tap did not answer once";
      }
      // Only in this mode are ends left for the caller to order, and newest first is the reverse
      // of their start.
      if (mode == ProcessEndMode::Manual) {
        level.Processes().EndAllNewestFirst();
      }
      level.FinishAnimations();
      if (level.Rules().IsMapContentProcessRunning()) {
        return "animations still running";
      }
    }
  }
  return level.Snapshot();
}

TEST(TapFlowTest, TheThreeCompletionModesGiveTheSameFinalModel) {
  for (int sample_level = 1; sample_level <= 12; ++sample_level) {
    SCOPED_TRACE(sample_level);
    const std::string next_step = PlayEveryHoleTwice(sample_level, ProcessEndMode::NextStep);
    // Keeps the comparisons below from passing on nothing: two equal error texts, or boards on
    // which no man was collected, would match as well.
    EXPECT_NE(next_step.find("man state 11"), std::string::npos) << "no man reached a box";
    // The next-step result is the reference, and both other modes are compared with it as whole
    // snapshots.
    EXPECT_EQ(PlayEveryHoleTwice(sample_level, ProcessEndMode::Manual), next_step);
    EXPECT_EQ(PlayEveryHoleTwice(sample_level, ProcessEndMode::InsideStart), next_step);
  }
}

}  // namespace
}  // namespace escape::test
