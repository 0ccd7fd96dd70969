/*
 * Pins down which men a tap or a query picks up, and in what order, on small text boards. A board
 * string is read top row first, so its last line is y = 0, and in these cases a letter stands for
 * a hidden man where a digit stands for a visible one. Each test builds a fresh board, changes
 * single men through their own setters and compares whole lists, so a change of search order fails
 * here just as a wrong member does.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardBuilder.h"
#include "puzzle/model/EscapeMapUtil.h"
#include "puzzle/search/EscapeManGroupSearchAlg.h"

namespace escape {
namespace {

using test::BoardBuilder;
using test::ManAt;
using Tiles = std::vector<TileCoord>;

TEST(FindManGroupTest, TouchingBlocksInBreadthFirstOrder) {
  auto map = BoardBuilder("1111.\n1111.\n").Build();
  // The start (0,0) comes fourth: it is not listed on departure but when a neighbour leads back to
  // it.
  const ManGroup group = EscapeManGroupSearchAlg::FindManGroup(*map, {0, 0}, false);
  EXPECT_EQ(group.ManList, (Tiles{{0, 1}, {1, 0}, {1, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}));
}

// The start follows the same rule in every case. A lone man such as (3,0) has no neighbour leading
// back to him, so his group is empty. A frozen start still lets the search spread to (0,1) and
// (1,0) but is itself left out.
TEST(FindManGroupTest, HiddenOnlyWhenIgnoredAndFrozenNever) {
  struct Case {
    TileCoord start;
    bool ignore_hidden;
    bool freeze_start;
    Tiles expected;
  };
  // (1,1) is hidden, (2,0) frozen.
  const Case cases[] = {
      {{0, 0}, false, false, {{0, 1}, {1, 0}, {0, 0}}},
      {{0, 0}, true, false, {{0, 1}, {1, 0}, {1, 1}, {0, 0}}},
      {{1, 1}, false, false, {}},
      {{0, 0}, false, true, {{0, 1}, {1, 0}}},
      {{3, 0}, false, false, {}},
      {{4, 0}, false, false, {}},
  };
  for (const Case& c : cases) {
    // The board is rebuilt for each case because freezing the start would otherwise carry over
    // into the next one.
    auto map = BoardBuilder("1a.\n1112.\n").Build();
    ManAt(*map, {2, 0}).SetBufLocked(MapBufType::Ice, true);
    if (c.freeze_start) {
      ManAt(*map, c.start).SetBufLocked(MapBufType::Ice, true);
    }
    EXPECT_EQ(EscapeManGroupSearchAlg::FindManGroup(*map, c.start, c.ignore_hidden).ManList, c.expected)
        << c.start << " ignore hidden " << c.ignore_hidden << " frozen " << c.freeze_start;
  }
}

TEST(MapUtilTest, HiddenMenOfOneBlockInTileOrder) {
  auto map = BoardBuilder("a1..\nab.a\n").Build();
  const auto id = [&](int x, int y) { return ManAt(*map, {x, y}).GetContentId(); };
  // The query stands on a visible man and returns the hidden ones of his 2x2 block. The b at (1,0)
  // lies in that block too, but is not returned.
  EXPECT_EQ(EscapeMapUtil::DfsHiddenManGroup_Single2x2(map->TileDict(), {1, 1}),
            (std::vector<int>{id(0, 0), id(0, 1)}));
  EXPECT_EQ(EscapeMapUtil::DfsHiddenManGroup_Single2x2(map->TileDict(), {3, 0}),
            (std::vector<int>{id(3, 0)}));
  // (2,1) is an empty tile in the block of the hidden man at (3,0), and (9,9) is off the board;
  // both give an empty list instead of an error.
  EXPECT_TRUE(EscapeMapUtil::DfsHiddenManGroup_Single2x2(map->TileDict(), {2, 1}).empty());
  EXPECT_TRUE(EscapeMapUtil::DfsHiddenManGroup_Single2x2(map->TileDict(), {9, 9}).empty());
}

TEST(MapUtilTest, MenOnTheBoardByColourInFirstMetOrder) {
  auto map = BoardBuilder("3a..\n2121\n").Build();
  ManAt(*map, {2, 0}).SetBufLocked(MapBufType::Ice, true);
  ManAt(*map, {1, 0}).SetOnMapCollectStart(1, 1);
  ManAt(*map, {3, 0}).SetOnStationCollectEnd(1, 0);
  const auto id = [&](int x, int y) { return ManAt(*map, {x, y}).GetContentId(); };
  const auto groups = EscapeMapUtil::RuntimeGetAllIdleManOnMap_GroupByColor(*map);
  // Running and seated men are left out; frozen and hidden ones count.
  ASSERT_EQ(groups.size(), 3u);
  // The bottom row reads 2 1 2 1, but both of its 1s are excluded by state, so colour 1 is first
  // met at the hidden man (1,1), after colour 3 at (0,1).
  EXPECT_EQ(groups[0].ColorId, 2);
  EXPECT_EQ(groups[0].ManIds, (std::vector<int>{id(0, 0), id(2, 0)}));
  EXPECT_EQ(groups[1].ColorId, 3);
  EXPECT_EQ(groups[1].ManIds, (std::vector<int>{id(0, 1)}));
  EXPECT_EQ(groups[2].ColorId, 1);
  EXPECT_EQ(groups[2].ManIds, (std::vector<int>{id(1, 1)}));
}

TEST(MapUtilTest, PopOutTilesOnlyOfEntrancesWithRoundsLeft) {
  auto map = BoardBuilder("......\n@@..@@\n@@..@@\n")
                 .WithEntrance(MapDirection::Right, {{1, 1, 1, 1}})
                 .WithEntrance(MapDirection::Top, {})
                 .Build();
  // One inner list per entrance: the left one covers x 0 to 1 and faces right, so its men step out
  // onto x 2 to 3. The entrance without rounds adds no empty list.
  EXPECT_EQ(EscapeMapUtil::RuntimeGetAllEntranceWillPopoutCoords(*map),
            (std::vector<Tiles>{{{2, 0}, {3, 0}, {2, 1}, {3, 1}}}));
}

}  // namespace
}  // namespace escape
