/*
 * Plays sample level 4 through RuleLevel and checks when hidden men become visible: after a
 * departure beside them, by a direct call to the service, and not after a diagonal departure. Each
 * test builds a fresh level, drives it by taps or direct calls, then reads the men's hidden flags,
 * the processes made or the scene's journal. Departures take effect only when a hole click is
 * announced, so tests that bypass Tap call NotifyHoleClicked themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "puzzle/services/HiddenManService.h"

namespace escape::test {
namespace {

using testing::ManAt;

// Ids come row by row, (2,2), (3,2), (2,3), (3,3), because the reveal text is compared literally.
// Call this before any tap: the ids are looked up by position, and the men leave these tiles
// later.
std::vector<int> HiddenBlock(RuleLevel& level) {
  std::vector<int> ids;
  for (const TileCoord& tile : {TileCoord(2, 2), TileCoord(3, 2), TileCoord(2, 3), TileCoord(3, 3)}) {
    ids.push_back(level.ContentAt(tile.X(), tile.Y()));
  }
  return ids;
}

// Ids 5 and 6 give "[5,6]"; an empty list gives "[]".
std::string Ids(const std::vector<int>& ids) {
  std::string text = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(ids[i]);
  }
  return text + "]";
}

// Level 4: the red hole at (0,4); red men at (0,2) and, right of them, a hidden red block at (2,2).
TEST(HiddenManServiceTest, TheNeighbourOfADepartureIsRevealedWithHisBlockDuringTheTap) {
  RuleLevel level(RuleLevel::SampleLevel(4), ProcessEndMode::NextStep);
  const std::vector<int> hidden = HiddenBlock(level);
  for (const TileCoord& tile : {TileCoord(2, 2), TileCoord(3, 3)}) {
    EXPECT_TRUE(ManAt(level.Data().MapData(), tile).IsHidden());
  }

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

  // Two departures touch the block (from (1,2) and (1,3)): one reveal.
  const auto& made = level.Processes().Made();
  // The whole line must match, so a reveal per man or per departure would change the count from 1.
  EXPECT_EQ(std::count(made.begin(), made.end(), "reveal men " + Ids(hidden)), 1);
  for (const int id : hidden) {
    EXPECT_FALSE(
        static_cast<const EscapeTileContent_Man&>(*level.Data().MapData().FindContent(id)).IsHidden());
  }
  // The men already count as visible in the data while their reveal still runs; only this flag
  // waits for the animation to end.
  EXPECT_TRUE(level.Rules().HiddenMan().HasMapContentProcessRunning());
  level.FinishAnimations();
  EXPECT_FALSE(level.Rules().HiddenMan().HasMapContentProcessRunning());

  // Revealed men are taken by the next tap.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  EXPECT_EQ(testing::TileAt(level.Data().MapData(), TileCoord(2, 2)).ContentData(), nullptr);
}

TEST(HiddenManServiceTest, APropRevealsOneManAtOnceWithoutTheBlockAnimation) {
  RuleLevel level(RuleLevel::SampleLevel(4), ProcessEndMode::NextStep);
  const std::vector<int> hidden = HiddenBlock(level);

  level.Rules().HiddenMan().TryShowHiddenImmediately(hidden[0]);
  // The id here is the hole's, not a man's. The single journal line expected below shows that such
  // a call leaves no trace.
  level.Rules().HiddenMan().TryShowHiddenImmediately(level.ContentAt(0, 4));

  EXPECT_FALSE(ManAt(level.Data().MapData(), TileCoord(2, 2)).IsHidden());
  EXPECT_TRUE(ManAt(level.Data().MapData(), TileCoord(3, 2)).IsHidden());
  EXPECT_EQ(level.Scene().Journal(),
            std::vector<std::string>{"view " + std::to_string(hidden[0]) + " unhidden"});
  EXPECT_TRUE(level.Processes().Made().empty());
}

TEST(HiddenManServiceTest, ADepartureDiagonalToAHiddenManRevealsNothing) {
  RuleLevel level(RuleLevel::SampleLevel(4), ProcessEndMode::NextStep);
  // (1,1) meets the block only at the corner of (2,2). The man passed stands at (1,2), right
  // beside the block, so judging by his own place instead of the given tile would reveal it.
  level.Rules().HiddenMan().OnTileContentRemoved(TileCoord(1, 1),
                                                 *level.Data().MapData().FindContent(level.ContentAt(1, 2)));

  // Without this click the departure would still be waiting and the test would pass even if
  // diagonals counted.
  level.Data().NotifyHoleClicked(level.ContentAt(0, 4), std::nullopt);

  EXPECT_TRUE(ManAt(level.Data().MapData(), TileCoord(2, 2)).IsHidden());
  EXPECT_TRUE(level.Processes().Made().empty());
}

TEST(HiddenManServiceTest, DeparturesWaitForTheNextHoleClick) {
  RuleLevel level(RuleLevel::SampleLevel(4), ProcessEndMode::NextStep);
  // Men lifted without a hole click (as a revive's automatic passes do).
  const int man = level.ContentAt(1, 2);
  level.Data().SetManCollectByHoleStart(man, 0, 1);
  EXPECT_TRUE(ManAt(level.Data().MapData(), TileCoord(2, 2)).IsHidden());

  level.Data().NotifyHoleClicked(level.ContentAt(0, 4), std::nullopt);

  // Only (2,2) is beside the departed man's tile (1,2); (3,3) is revealed as part of the same
  // block.
  EXPECT_FALSE(ManAt(level.Data().MapData(), TileCoord(2, 2)).IsHidden());
  EXPECT_FALSE(ManAt(level.Data().MapData(), TileCoord(3, 3)).IsHidden());
}

}  // namespace
}  // namespace escape::test
