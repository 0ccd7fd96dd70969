/*
 * Runs the Rainbow, StationPlus and UFO props against whole levels and checks what they do to the
 * model, the scene's journal and lock reasons, and the animations made. A test builds a level from
 * a fixture, a sample or a draft, prepares or performs a prop, taps a tile and then lets frames or
 * chosen animation ends pass. The end mode given to the level sets how far things have gone right
 * after the tap: NextStep and Manual leave animations pending, InsideStart has them finished.
 * ListenedLevel adds a record of the prop announcements where their order matters.
 */
#include <gtest/gtest.h>

#include "FailureLevels.h"
#include "RuleLevel.h"
#include "puzzle/model/EscapeDataListener_PropAction.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_StationPlus.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// Hears the model's prop announcements.
class PropEvents final : public EscapeDataListener_PropAction {
 public:
  void OnPropPrepared(PropType type) override { Add("prepared ", type); }
  void OnPropManualCancelPrepare(PropType type) override { Add("cancelled ", type); }
  void OnPropUsed(PropType type) override { Add("used ", type); }
  // The second argument is ignored, so the record tells which prop was added but not the number
  // passed with it.
  void OnAddProp(PropType type, int) override { Add("added ", type); }
  std::vector<std::string> events_;

 private:
  void Add(const std::string& what, PropType type) {
    events_.push_back(what + std::string(PropTypeName(type)));
  }
};

// Listens to the level's model for as long as it lives.
class ListenedLevel {
 public:
  ListenedLevel(const EscapeLevelDocuments& documents, ProcessEndMode mode) : level_(documents, mode) {
    // The listener list is given the address of a member, so the object must stay where it was
    // built while it is registered.
    level_.Data().Listener().PropActionListeners.Add(&props_);
  }
  // Runs before the members are destroyed, while both the model and the listener still exist; the
  // model is therefore never left with a pointer to a dead listener.
  ~ListenedLevel() { level_.Data().Listener().PropActionListeners.Remove(&props_); }
  RuleLevel& operator*() { return level_; }
  RuleLevel* operator->() { return &level_; }
  const std::vector<std::string>& Props() const { return props_.events_; }

 private:
  RuleLevel level_;
  PropEvents props_;
};

// Money stands for "nothing prepared" in these tests, so a level with Money itself prepared would
// read the same.
PropType Prepared(RuleLevel& level) {
  return level.Data().GameStateData().TryGetPreparedProp().value_or(PropType::Money);
}

TEST(PropServicesTest, OnePropIsPreparedAtATimeAndOnlyWhileTheLevelRuns) {
  ListenedLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  auto& rainbow = level->Rules().PropRainbow();
  auto& ufo = level->Rules().PropUfo();

  EXPECT_TRUE(rainbow.Prepare(true));
  EXPECT_FALSE(ufo.Prepare(true));
  EXPECT_FALSE(rainbow.Prepare(true));
  // Cancelling a prop that is not the prepared one has no effect: Rainbow stays prepared and no
  // cancellation is announced.
  ufo.CancelPrepare(true);
  EXPECT_EQ(Prepared(*level), PropType::Rainbow);
  rainbow.CancelPrepare(true);
  EXPECT_EQ(Prepared(*level), PropType::Money);

  // Prepared by the guide: the player cannot cancel it, the rules can.
  EXPECT_TRUE(ufo.Prepare(false));
  ufo.CancelPrepare(true);
  EXPECT_EQ(Prepared(*level), PropType::UFO);
  ufo.CancelPrepare(false);
  EXPECT_EQ(Prepared(*level), PropType::Money);

  level->Data().GameStateData().ChangeState_WillFail();
  EXPECT_FALSE(ufo.Prepare(true));
  EXPECT_FALSE(rainbow.Prepare(true));
  // Refused calls announce nothing, and neither does the cancellation with false: UFO was
  // cancelled that way, yet the list ends with its preparation.
  EXPECT_EQ(level.Props(),
            (std::vector<std::string>{"prepared Rainbow", "cancelled Rainbow", "prepared UFO"}));
}

TEST(PropServicesTest, StationPlusAddsOneBlockOfSeatsAFrameLaterOncePerLevel) {
  ListenedLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  auto& station_plus = level->Rules().PropStationPlus();
  const std::size_t before = level->Data().StationData().SubStations().size();
  ASSERT_TRUE(station_plus.IsUseEnable());

  EXPECT_TRUE(station_plus.Perform());
  // A second request in the same frame is refused: one block, one prop.
  EXPECT_FALSE(station_plus.IsUseEnable());
  EXPECT_FALSE(station_plus.Perform());
  // The request is accepted at once but the block comes with the next frame; until then the lock
  // is held and the number of stations is unchanged.
  EXPECT_TRUE(level->Scene().LockReasons().contains("stationplus"));
  EXPECT_EQ(level->Data().StationData().SubStations().size(), before);

  level->RunFrames(1);
  ASSERT_EQ(level->Data().StationData().SubStations().size(), before + 1);
  const EscapeSubStationData& added = *level->Data().StationData().SubStations().back();
  // The new id is the old number of stations, so ids go on counting from zero: with two stations
  // before, the added one is 2.
  EXPECT_EQ(added.Id(), static_cast<int>(before));
  EXPECT_EQ(added.LimitCount(), 32);
  EXPECT_TRUE(added.IsEmpty());
  EXPECT_EQ(level->Data().StationData().RuntimeAddedCount(), 1);
  EXPECT_EQ(level->Scene().JournalOf("station view"),
            std::vector<std::string>{"station view adds " + std::to_string(before)});
  EXPECT_EQ(level.Props(), std::vector<std::string>{"used StationPlus"});
  EXPECT_TRUE(level->Scene().LockReasons().empty());

  EXPECT_FALSE(station_plus.IsUseEnable());
  EXPECT_FALSE(station_plus.Perform());
  // Further frames would bring out a refused request that had been queued all the same.
  level->RunFrames(3);
  EXPECT_EQ(level->Data().StationData().SubStations().size(), before + 1);
}

TEST(PropServicesTest, StationPlusLandingAfterTheLevelBeganFailingAddsNothingButUnlocks) {
  ListenedLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  const std::size_t before = level->Data().StationData().SubStations().size();
  ASSERT_TRUE(level->Rules().PropStationPlus().Perform());
  // The level starts failing between the accepted request and the frame that carries it out. That
  // frame must skip the block and the "used" announcement but still drop the lock, or the scene
  // would stay locked.
  level->Data().GameStateData().ChangeState_WillFail();
  level->RunFrames(1);
  EXPECT_EQ(level->Data().StationData().SubStations().size(), before);
  EXPECT_TRUE(level.Props().empty());
  EXPECT_FALSE(level->Scene().LockReasons().contains("stationplus"));
}

TEST(PropServicesTest, ARainbowSendsTheRingToTheBoxesAndIsSpent) {
  ListenedLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  const int hole_id = level->ContentAt(0, 4);
  const int ring_man = level->ContentAt(0, 2);
  // Stands behind the ring man as seen from the hole, and so shows that the rainbow takes the ring
  // next to the hole and not the men beyond it.
  const int behind_man = level->ContentAt(0, 0);
  ASSERT_TRUE(level->Rules().PropRainbow().Prepare(true));

  ASSERT_TRUE(level->Tap(hole_id));

  // Looks the man up by id on each call, which still works after he has left the map. The cast is
  // unchecked, so the id has to be that of a man.
  const auto& man = [&level](int id) {
    return static_cast<EscapeTileContent_Man&>(*level->Data().MapData().FindContent(id));
  };
  EXPECT_FALSE(man(ring_man).IsAttachedToMap());
  EXPECT_EQ(man(behind_man).State(), EscapeManState::Idle);
  EXPECT_EQ(Prepared(*level), PropType::Money);
  EXPECT_EQ(level.Props(), (std::vector<std::string>{"prepared Rainbow", "used Rainbow"}));
  EXPECT_EQ(level->Scene().JournalOf("view " + std::to_string(hole_id) + " rainbow").size(), 1u);
  // Until here the ring man is off the map but not yet collected; that state comes only with the
  // end of his animation.
  level->FinishAnimations();
  EXPECT_EQ(man(ring_man).State(), EscapeManState::Collected);
}

TEST(PropServicesTest, AfterARainbowTheLevelHasAMoveOrFails) {
  for (const bool red_behind : {false, true}) {
    SCOPED_TRACE(red_behind ? "red men behind the ring" : "only green men apart");
    LevelDraft draft(4, 4);
    // Draft positions count blocks of two by two tiles: the hole at (0, 2) is tapped as tile (0,
    // 4). The blue men lie next to the red hole, so once the rainbow has taken them, only red men
    // behind them can still give it a move.
    draft.Hole(0, 2, kRed).Men(0, 1, kBlue).Men(3, 0, kGreen);
    if (red_behind) {
      draft.Men(0, 0, kRed);
    }
    draft.Lanes({{{1, kBlue, 4, false, 0}}, {{2, kGreen, 4, false, 0}}, {{3, kRed, 4, false, 0}}});
    RuleLevel level(draft.Documents(), ProcessEndMode::InsideStart);
    ASSERT_TRUE(level.Rules().PropRainbow().Prepare(true));
    ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
    // Can be asked right after the tap because InsideStart has already run every animation end.
    EXPECT_EQ(level.Rules().Fail().CheckIsMapBlocked(), !red_behind);

    // Long enough for the delay before a failure to run out, so an empty journal in the red case
    // means no failure and not one still to come.
    level.RunFrames(30);

    EXPECT_EQ(level.Scene().JournalOf("wait fail"),
              red_behind ? std::vector<std::string>{} : std::vector<std::string>{"wait fail 1"});
  }
}

// Eight connected red men and two red boxes of four in two lanes; a blue block stands apart.
EscapeLevelDocuments EightRedForTwoBoxes(int red_room) {
  LevelDraft draft(4, 4);
  draft.Hole(2, 2, kBlue).Men(0, 1, kRed).Men(1, 1, kRed).Men(2, 1, kBlue);
  std::vector<std::vector<GoalEditorElement>> lanes{{{1, kRed, red_room, false, 0}},
                                                    {{2, kBlue, 4, false, 0}}};
  // With red_room 4, boxes 1 and 3 offer four places each for the eight men. With 8, box 1 alone
  // has room for them all and no third lane is made.
  if (red_room < 8) {
    lanes.push_back({{3, kRed, 4, false, 0}});
  }
  draft.Lanes(std::move(lanes));
  return draft.Documents();
}

TEST(PropServicesTest, AUfoLiftsTheConnectedGroupIntoTwoBoxesAndUnlocksAfterTheSecondLanding) {
  ListenedLevel level(EightRedForTwoBoxes(4), ProcessEndMode::Manual);
  const int tapped = level->ContentAt(0, 2);
  // Asked before the tap, as the men leave the map with it; for the same reason their ids are read
  // from the tiles now.
  const ManGroup group = level->Rules().PropUfo().Query(tapped);
  ASSERT_EQ(group.ManList.size(), 8u);
  std::vector<int> men;
  for (const TileCoord& tile : group.ManList) {
    men.push_back(level->ContentAt(tile.X(), tile.Y()));
  }
  ASSERT_TRUE(level->Rules().PropUfo().Prepare(true));

  ASSERT_TRUE(level->Tap(tapped));

  ASSERT_EQ(level->Processes().PendingCount(), 2u);
  EXPECT_TRUE(level->Processes().PendingLabels()[0].starts_with("ufo action 1 goal 1"));
  EXPECT_TRUE(level->Processes().PendingLabels()[1].starts_with("ufo action 1 goal 3"));
  // The boxes list their men from the tap on, while the animations are still pending. The group's
  // order decides the split: the first four go to box 1, the last four to box 3.
  EXPECT_EQ(level->Data().GoalData().GoalItem(1)->CollectedList(),
            std::vector<int>(men.begin(), men.begin() + 4));
  EXPECT_EQ(level->Data().GoalData().GoalItem(3)->CollectedList(),
            std::vector<int>(men.begin() + 4, men.end()));
  for (const int id : men) {
    const auto& man = static_cast<EscapeTileContent_Man&>(*level->Data().MapData().FindContent(id));
    EXPECT_EQ(man.State(), EscapeManState::CollectingMapToGoal);
    EXPECT_FALSE(man.IsAttachedToMap());
  }
  EXPECT_TRUE(level->Scene().LockReasons().contains("ufo"));
  EXPECT_EQ(level->Scene().JournalOf("sound"), std::vector<std::string>{"sound GloveItem"});
  EXPECT_EQ(level.Props(), (std::vector<std::string>{"prepared UFO", "used UFO"}));
  EXPECT_TRUE(level->Rules().IsMapContentProcessRunning());

  // Ends the second box's animation first, to show that the lock waits for the last landing
  // whatever the order. The remaining entry is index 0 either way.
  level->Processes().EndPending(1);
  EXPECT_TRUE(level->Scene().LockReasons().contains("ufo"));
  level->Processes().EndPending(0);
  EXPECT_FALSE(level->Scene().LockReasons().contains("ufo"));
  EXPECT_FALSE(level->Rules().PropUfo().HasMapContentProcessRunning());
  EXPECT_EQ(level->Scene().JournalOf("release view").size(), 8u);
}

TEST(PropServicesTest, EveryManAUfoLiftsCountsAsAManEnteringAHole) {
  RuleLevel level(RuleLevel::SampleLevel(12), ProcessEndMode::NextStep);
  const auto& frozen_hole = static_cast<const EscapeTileContent_NormalHole&>(
      *level.Data().MapData().FindContent(level.ContentAt(8, 4)));
  ASSERT_EQ(frozen_hole.RemainIceLockCount(), 8);
  const int tapped = level.ContentAt(0, 0);
  const std::size_t lifted = level.Rules().PropUfo().Query(tapped).ManList.size();
  ASSERT_GE(lifted, 8u);
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));

  ASSERT_TRUE(level.Tap(tapped));

  // The ice counts men and not uses of the prop: eight or more lifted men take it from 8 to 0,
  // where one count for the whole group would leave 7. It falls with the tap itself, before any
  // frame has run.
  EXPECT_EQ(frozen_hole.RemainIceLockCount(), 0);
  EXPECT_FALSE(frozen_hole.IsIceLocked());
}

TEST(PropServicesTest, AUfoGroupWithoutRoomInTheBoxesChangesNothing) {
  RuleLevel level(EightRedForTwoBoxes(8), ProcessEndMode::Manual);
  // Five contents in a box for eight leave three places, too few for the eight red men. The
  // snapshot is taken after this, so that the filling is not seen as a change.
  level.Data().GoalData().GoalItem(1)->AddContents({9001, 9002, 9003, 9004, 9005});
  const std::string before = level.Snapshot();
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));

  int responses = 0;
  EXPECT_THROW(
      level.Rules().Input().RequestClickContent(1, level.ContentAt(0, 2), [&responses] { ++responses; }),
      PuzzleError);

  // The caller gets its response exactly once even though the request throws, so it is not left
  // waiting.
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(level.Snapshot(), before);
  EXPECT_FALSE(level.Scene().LockReasons().contains("ufo"));
  EXPECT_TRUE(level.Processes().Made().empty());
}

TEST(PropServicesTest, ACancelledUfoLiftsNobody) {
  RuleLevel level(EightRedForTwoBoxes(4), ProcessEndMode::Manual);
  const std::string before = level.Snapshot();
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));
  level.Rules().PropUfo().CancelPrepare(true);
  // With the prop cancelled the tap is still accepted, but as a tap on a man without a prop, which
  // changes nothing and makes no animation.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));
  EXPECT_EQ(level.Snapshot(), before);
  EXPECT_TRUE(level.Processes().Made().empty());
}

TEST(PropServicesTest, AUfoUseThatLeavesTheBoardBlockedFailsAfterTheDelay) {
  RuleLevel level(BlockedAfterOneTapLevel().Documents(), ProcessEndMode::NextStep);
  ASSERT_TRUE(level.Rules().PropUfo().Prepare(true));
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 2)));
  level.FinishAnimations();
  EXPECT_TRUE(level.Rules().Fail().CheckIsMapBlocked());
  // Brackets the delay instead of fixing it: after 8 frames the failure has not come, after 18 it
  // has, and only once.
  level.RunFrames(8);
  EXPECT_TRUE(level.Scene().JournalOf("wait fail").empty());
  level.RunFrames(10);
  EXPECT_EQ(level.Scene().JournalOf("wait fail"), std::vector<std::string>{"wait fail 1"});
}

}  // namespace
}  // namespace escape::test
