/*
 * Tests the single pieces of a board without building one: men, holes, entrances and tiles. Small
 * helpers make a piece with chosen properties, then the tests drive it through its own methods and
 * compare its state, counters and answers. The pieces keep their state themselves, so the order of
 * calls in a test is part of what it checks. Misuse is checked through the captured log, and for
 * the buf lock through an exception too.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/EscapeTileData.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {
namespace {

EscapeTileContent_Man MakeMan(int color, bool hidden = false) {
  EscapeTileContent_Man man(1);
  MapElementProperty property;
  property.Value = color;
  property.Hidden = hidden;
  man.Init({0, 0}, property);
  return man;
}

// Takes one call from Idle to the wanted state. States without a case leave the man as he is,
// which suits Idle; the caller asserts the state, so a state that was not reached does not go
// unnoticed.
void MoveManTo(EscapeTileContent_Man& man, EscapeManState state) {
  switch (state) {
    case EscapeManState::BufLocked:
      man.SetBufLocked(MapBufType::Ice, true);
      break;
    case EscapeManState::CollectRunningToHole:
      man.SetOnMapCollectStart(1, 1);
      break;
    case EscapeManState::IdleOnStation:
      man.SetOnStationCollectEnd(1, 0);
      break;
    case EscapeManState::CollectRunningToStation:
      man.SetOnStationCollectStart(1, 0);
      break;
    case EscapeManState::CollectingStationToGoal:
      man.SetCollectFromStationToGoalStart(1, 0, 1);
      break;
    case EscapeManState::CollectFailEnd:
      man.SetCollectFailEnd(1);
      break;
    default:
      break;
  }
}

// On the map a man must be idle, of the target colour, and either visible or looked at with
// ignore_hidden. The goal and station checks look at the state alone, so a hidden man passes both.
// A locked man is refused for the goal but accepted for the station. Idle and locked men count as
// attached to the map; once collecting starts they do not.
TEST(ManTest, CollectabilityByStateHiddenAndColour) {
  struct Case {
    EscapeManState state;
    bool hidden;
    bool ignore_hidden;
    int target;
    bool on_map;
    bool to_goal;
    bool to_station;
    bool attached;
  };
  const Case cases[] = {
      {EscapeManState::Idle, false, false, 3, true, true, true, true},
      {EscapeManState::Idle, false, false, 4, false, true, true, true},
      {EscapeManState::Idle, true, false, 3, false, true, true, true},
      {EscapeManState::Idle, true, true, 3, true, true, true, true},
      {EscapeManState::BufLocked, false, false, 3, false, false, true, true},
      {EscapeManState::CollectRunningToHole, false, false, 3, false, true, true, false},
      {EscapeManState::CollectRunningToStation, false, false, 3, false, true, false, false},
      {EscapeManState::IdleOnStation, false, false, 3, false, true, false, false},
      {EscapeManState::CollectingStationToGoal, false, false, 3, false, false, false, false},
      {EscapeManState::CollectFailEnd, false, false, 3, false, false, false, false},
  };
  for (const Case& c : cases) {
    auto man = MakeMan(3, c.hidden);
    MoveManTo(man, c.state);
    ASSERT_EQ(man.State(), c.state);
    const std::string label(EscapeManStateName(c.state));
    EXPECT_EQ(man.IsCollectableOnMap(c.target, c.ignore_hidden), c.on_map) << label;
    // Reset to 0 for each case, so the 3 expected below proves that the colour is filled in even
    // when the answer is false.
    int colour = 0;
    EXPECT_EQ(man.IsCollectableToGoal(colour), c.to_goal) << label;
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(man.IsCollectableToStation(colour), c.to_station) << label;
    EXPECT_EQ(man.IsAttachedToMap(), c.attached) << label;
  }
}

TEST(ManTest, BufLockOnlyBetweenIdleAndLocked) {
  auto man = MakeMan(1);
  man.SetBufLocked(MapBufType::Ice, true);
  EXPECT_EQ(man.State(), EscapeManState::BufLocked);
  man.SetBufLocked(MapBufType::Ice, false);
  EXPECT_EQ(man.State(), EscapeManState::Idle);

  platform::ScopedLogCapture capture;
  // Caught by hand because the message is compared as well as the type. FAIL is reached just when
  // the call does not throw.
  try {
    man.SetBufLocked(MapBufType::Ice, false);
    FAIL() << "unlock of an idle man accepted";
  } catch (const PuzzleError& error) {
    EXPECT_STREQ(error.what(), "state err");
  }
  EXPECT_TRUE(capture.Contains("SetBufLocked Ice lock=False. but curState = Idle"));
  // The refused call must leave the state as it was.
  EXPECT_EQ(man.State(), EscapeManState::Idle);
}

// A man waiting in an entrance already knows his tile, but stays in None until the spawn has
// ended.
TEST(ManTest, EntranceMenStartInNoneAndBecomeIdle) {
  EscapeTileContent_Man man(5);
  man.InitFromEntrance({2, 2}, 4);
  EXPECT_EQ(man.State(), EscapeManState::None);
  EXPECT_TRUE(man.IsFromEntrance());
  EXPECT_EQ(man.Covers(), std::vector<TileCoord>{TileCoord(2, 2)});
  man.SetSpawnFromEntranceEnd(1);
  EXPECT_EQ(man.State(), EscapeManState::Idle);
}

// The colour is taken from property.Value and one tile is enough, as these tests do not look at
// the covers.
EscapeTileContent_NormalHole MakeHole(const MapElementProperty& property) {
  EscapeTileContent_NormalHole hole(9);
  hole.Init(property.Value, property, {{0, 0}});
  return hole;
}

// The outer layer of colour 2 needs 2 and covers a hole of colour 1 with a limit of 4. Two updates
// bring the need to 0, but the layer stays active until it is destroyed explicitly. What is
// counted for the hole's own limit meanwhile is held back: the limit still reads 4, then drops to
// 3 once the layer is gone.
TEST(HoleTest, SecondLayerHoldsBackOwnColourUntilDestroyed) {
  MapElementProperty property;
  property.Value = 1;
  property.Limit = 4;
  property.Value2 = 2;
  property.Limit2 = 2;
  auto hole = MakeHole(property);
  int colour = 0;
  int need = 0;
  ASSERT_TRUE(hole.IsSecondLayerActive(colour, need));
  EXPECT_EQ(colour, 2);
  EXPECT_EQ(need, 2);
  hole.UpdateSecondLayerHoleIfNeed(1, 1, true);
  hole.UpdateSecondLayerHoleIfNeed(1, 2, true);
  hole.UpdateLimitCountIfNeed_WhenSecondLayerActive(1, 3, true);
  EXPECT_EQ(hole.RemainLimitCount(), 4);
  EXPECT_TRUE(hole.IsSecondLayerActive(colour, need)) << "still active at need 0";
  EXPECT_EQ(need, 0);
  hole.DestroySecondLayerWithLimitOver();
  EXPECT_FALSE(hole.IsSecondLayerActive(colour, need));
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(hole.RemainLimitCount(), 3);
}

// The first hole shows the answers without limits, the second one carries lock, key, bomb, ice and
// limit together to show that they are tracked separately.
TEST(HoleTest, CountersAndFlags) {
  MapElementProperty layerless;
  layerless.Value = 1;
  layerless.Value2 = 3;
  // A second layer with a limit of 0 is not valid, and its colour reads 0 although Value2 is 3.
  layerless.Limit2 = 0;
  auto plain = MakeHole(layerless);
  EXPECT_FALSE(plain.SecondLayer().IsValid());
  EXPECT_EQ(plain.SecondLayer().ColorId(), 0);
  EXPECT_EQ(plain.RemainLimitCount(), 0);
  EXPECT_EQ(plain.RemainIceLimitCount(), 0);
  EXPECT_TRUE(plain.UpdateLimitCountIfNeed(1, 1, true)) << "answers the colour test even without a limit";
  EXPECT_EQ(plain.CollectedCount(), 0);

  MapElementProperty rich;
  rich.Value = 1;
  rich.Limit = 8;
  rich.BombLimit = 2;
  rich.IceLimit = 4;
  rich.LockKeyColorId = 5;
  rich.HasLock = true;
  rich.HoleMultiColorId = 3;
  auto hole = MakeHole(rich);
  EXPECT_TRUE(hole.IsLocked());
  // Lock and key are cleared on their own: opening the lock leaves the key in place, and clearing
  // the key sets its colour to -1.
  hole.ClearLock();
  EXPECT_FALSE(hole.IsLocked());
  EXPECT_TRUE(hole.HasKey());
  hole.ClearKey();
  EXPECT_FALSE(hole.HasKey());
  EXPECT_EQ(hole.KeyColorId(), -1);
  EXPECT_TRUE(hole.IsMultiColorHole());
  // With a bomb limit of 2, two steps bring the remainder to 0 but do not finish the bomb. It
  // takes a third step, beyond the limit, to do that.
  hole.AddValidStep(2);
  EXPECT_FALSE(hole.IsBombFinish());
  EXPECT_EQ(hole.RemainBombLimitCount(), 0);
  hole.AddValidStep(1);
  EXPECT_TRUE(hole.IsBombFinish());
  hole.ResetValidStep();
  EXPECT_EQ(hole.RemainBombLimitCount(), 2);
  // One collected man counts for both limits: ice goes from 4 to 3 and the normal limit from 8 to
  // 7.
  hole.UpdateLimitCountIfNeed(1, 1, true);
  EXPECT_EQ(hole.RemainIceLimitCount(), 3);
  EXPECT_EQ(hole.RemainLimitCount(), 7);
  hole.SetOnMapCollectStart(1, 1);
  EXPECT_EQ(hole.State(), EscapeHoleState::Collecting);
  hole.SetOnMapCollectEnd(1, 1);
  EXPECT_EQ(hole.State(), EscapeHoleState::Idle);
  // Destroyed is final. A later collect start does not bring the hole back to Collecting, and
  // limit updates are refused even for its own colour.
  hole.DestroyWithLimitOver();
  hole.SetOnMapCollectStart(1, 1);
  EXPECT_EQ(hole.State(), EscapeHoleState::Destroyed);
  EXPECT_FALSE(hole.IsAttachedToMap());
  EXPECT_FALSE(hole.UpdateLimitCountIfNeed(1, 1, true));
}

// The entrance covers (4, 6) to (5, 7). The pop-out positions expected in the tests below are
// measured from its lower-left tile (4, 6).
EscapeTileContent_Entrance MakeEntrance(MapDirection direction, std::vector<std::vector<int>> rounds) {
  EscapeTileContent_Entrance entrance(20);
  EscapeEntranceEditorData record;
  record.ColorIds = std::move(rounds);
  record.Direction = static_cast<int>(direction);
  record.Width = 2;
  record.Height = 2;
  entrance.Init({{4, 6}, {5, 6}, {4, 7}, {5, 7}}, record);
  return entrance;
}

// Men appear on the 2 x 2 square next to the entrance, one full width or height away: right is 4 +
// 2 = 6, left is 4 - 2 = 2, top is 6 + 2 = 8 and bottom is 6 - 2 = 4. A direction of None behaves
// like Bottom. The last tile is the upper-right one, so it lies (1, 1) from the first.
TEST(EntranceTest, PopOutTilesPerDirection) {
  struct Case {
    MapDirection direction;
    TileCoord first;
  };
  for (const Case& c :
       {Case{MapDirection::Right, {6, 6}}, Case{MapDirection::Left, {2, 6}}, Case{MapDirection::Top, {4, 8}},
        Case{MapDirection::Bottom, {4, 4}}, Case{MapDirection::None, {4, 4}}}) {
    const auto coords = MakeEntrance(c.direction, {}).GetWillPopoutCoords();
    ASSERT_EQ(coords.size(), 4u);
    EXPECT_EQ(coords[0], c.first) << static_cast<int>(c.direction);
    EXPECT_EQ(coords[3], c.first.Add(1, 1));
  }
}

// A preview creates the men of the front round once and hands out the same ones until they pop
// out. Popping returns exactly those men and removes their round, so the queue goes from 2 to 1.
TEST(EntranceTest, PreviewMenAreThoseThatPopOut) {
  auto entrance = MakeEntrance(MapDirection::Bottom, {{2, 2, 2, 2}, {1, 1, 1, 1}});
  const auto preview = entrance.PreviewInnerMans();
  ASSERT_EQ(preview.size(), 4u);
  EXPECT_EQ(entrance.PreviewInnerMans(), preview);
  EXPECT_EQ(preview[0]->State(), EscapeManState::None);
  // Facing the bottom, the square starts at (4, 4) and is filled row by row, so the third man
  // stands at (4, 5).
  EXPECT_EQ(preview[2]->Cover(), TileCoord(4, 5));
  const auto popped = entrance.PopOutMans();
  EXPECT_EQ(popped, preview);
  EXPECT_EQ(entrance.Queue().size(), 1u);
  const auto next = entrance.PreviewInnerMans();
  ASSERT_EQ(next.size(), 4u);
  // The men of the second round get higher ids, so they are new men and not the popped ones
  // reused.
  EXPECT_GT(next[0]->GetContentId(), preview[3]->GetContentId());
  EXPECT_EQ(next[0]->ColorId(), 1);
  EXPECT_EQ(entrance.PopOutMans().size(), 4u);

  platform::ScopedLogCapture capture;
  // With both rounds gone, the two calls return empty lists, and the attempt to pop out is logged
  // instead of throwing.
  EXPECT_TRUE(entrance.PreviewInnerMans().empty());
  EXPECT_TRUE(entrance.PopOutMans().empty());
  EXPECT_TRUE(capture.Contains("pop-out with no round left"));
}

// The barrier reads its group through a pointer, so lowering the group changes the tile's answer
// without touching barrier or tile. Ignoring barriers helps just against barriers: a man blocks
// the tile in both checks.
TEST(TileTest, WalkingOverBarriers) {
  EscapeBarrierGroupData group;
  group.IsUp = true;
  EscapeTileContent_Barrier barrier(3);
  barrier.Init({{0, 0}}, 1, &group);
  EscapeTileData tile({0, 0});
  EXPECT_TRUE(tile.WalkEnable());
  tile.InitContent(&barrier);
  EXPECT_EQ(tile.State(), EscapeTileState::HasObject);
  EXPECT_FALSE(tile.WalkEnable());
  EXPECT_TRUE(tile.WalkEnable_IgnoreBarrier());
  group.IsUp = false;
  EXPECT_TRUE(tile.WalkEnable());
  auto man = MakeMan(1);
  tile.InitContent(&man);
  EXPECT_FALSE(tile.WalkEnable());
  EXPECT_FALSE(tile.WalkEnable_IgnoreBarrier());
  // A single removal leaves the tile idle and without content, although a barrier and then a man
  // had been put on it.
  tile.RemoveContent();
  EXPECT_EQ(tile.State(), EscapeTileState::Idle);
  EXPECT_EQ(tile.ContentData(), nullptr);
}

}  // namespace
}  // namespace escape
