/*
 * Checks EscapePathManager on small boards drawn as text: which tiles around a hole men can enter
 * from, and which route a man takes to them. One character stands for two by two tiles, and the
 * last text row has the lowest y, so in a three-row board the bottom row is y 0 and 1. The tests
 * first ask for the hole's enter tiles and then hand that list to ManToHole, which works with the
 * list it is given.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardBuilder.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape {
namespace {

using test::BoardBuilder;
using Tiles = std::vector<TileCoord>;

// Drops the directions so that a test can compare coordinates and their order alone.
Tiles CoordsOf(const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles) {
  Tiles coords;
  for (const auto& enter : enter_tiles) {
    coords.push_back(enter.Coord);
  }
  return coords;
}

// Clears one tile only; the other three tiles of the same board character keep what they hold. The
// tile must exist, as its value is used unchecked.
void EmptyTile(EscapeMapData& map, const TileCoord& coord) {
  map.TileDict()[coord].Value()->RemoveContent();
}

// The hole covers x 2 to 5 and y 2 to 5, so each side offers four tiles and the diagonal corners
// such as (1,1) are left out. The order follows the covered tiles row by row from (2,2), and at a
// corner the sideways neighbour comes before the vertical one: (2,2) gives (1,2), then (2,1).
TEST(HoleEnterTilesTest, FreeHoleHasSixteenInCoverOrder) {
  auto map = BoardBuilder(BoardBuilder::Cells("....\n"
                                              ".AA.\n"
                                              ".AA.\n"
                                              "....\n"))
                 .Build();
  EscapePathManager paths(*map);
  const auto enter_tiles = paths.GetHoleEnterTiles(test::HoleNo(*map, 0).GetContentId());
  EXPECT_EQ(CoordsOf(enter_tiles), (Tiles{{1, 2},
                                          {2, 1},
                                          {3, 1},
                                          {4, 1},
                                          {6, 2},
                                          {5, 1},
                                          {1, 3},
                                          {6, 3},
                                          {1, 4},
                                          {6, 4},
                                          {1, 5},
                                          {2, 6},
                                          {3, 6},
                                          {4, 6},
                                          {6, 5},
                                          {5, 6}}));
  ASSERT_EQ(enter_tiles.size(), 16u);
  const auto direction = [&](std::size_t i) {
    const EscapeVector3& d = enter_tiles[i].Direction;
    return std::vector<float>{d.X, d.Y, d.Z};
  };
  // A direction points from the hole out to the enter tile: (1,2) lies left of the hole, hence -1
  // in x.
  EXPECT_EQ(direction(0), (std::vector<float>{-1, 0, 0}));
  EXPECT_EQ(direction(1), (std::vector<float>{0, -1, 0}));
  EXPECT_EQ(direction(4), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(direction(11), (std::vector<float>{0, 1, 0}));
}

// The hole covers x 0 to 3 and y 2 to 5. Its left and upper sides lie on the board's edge, wood
// takes (0,1) and (1,1), and the man's cell takes (4,4) and (4,5), which leaves four tiles.
TEST(HoleEnterTilesTest, EdgesAndBlockedTilesGiveNone) {
  auto map = BoardBuilder(BoardBuilder::Cells("AA1\n"
                                              "AA.\n"
                                              "#..\n"))
                 .Build();
  EscapePathManager paths(*map);
  EXPECT_EQ(CoordsOf(paths.GetHoleEnterTiles(test::HoleNo(*map, 0).GetContentId())),
            (Tiles{{2, 1}, {4, 2}, {3, 1}, {4, 3}}));
  // An id that matches no content gives an empty list.
  EXPECT_TRUE(paths.GetHoleEnterTiles(-5).empty());
}

// The men stand right of the hole behind a barrier; wood closes every other way.
const char* const kBehindBarrier =
    ".AA#..\n"
    ".AA^1.\n"
    "######\n";

// The same start is tried with the barrier up and then down. Without a path, GetPath returns no
// value, while ManToHole still returns a route that holds just the start tile.
TEST(PathSearchTest, RaisedBarrierLeavesNoPathButTheRunStillEnds) {
  auto map = BoardBuilder(BoardBuilder::Cells(kBehindBarrier)).Build();
  EscapePathManager paths(*map);
  const int hole_id = test::HoleNo(*map, 0).GetContentId();
  const auto enter_tiles = paths.GetHoleEnterTiles(hole_id);
  EmptyTile(*map, {8, 2});

  EXPECT_FALSE(paths.GetPath({8, 2}, {2, 2}, enter_tiles).has_value());
  const auto blocked = paths.ManToHole({8, 2}, hole_id, &enter_tiles);
  EXPECT_FALSE(blocked.HasPath);
  EXPECT_EQ(blocked.Path, (Tiles{{8, 2}}));

  map->FindBarrierGroup(1)->IsUp = false;
  // Asked for again because the first list was taken while the barrier was up. The route then ends
  // at (6,2), the tile next to the hole, and not on the hole itself.
  const auto lowered_enter_tiles = paths.GetHoleEnterTiles(hole_id);
  const auto lowered = paths.ManToHole({8, 2}, hole_id, &lowered_enter_tiles);
  EXPECT_TRUE(lowered.HasPath);
  EXPECT_EQ(lowered.Path, (Tiles{{8, 2}, {7, 2}, {6, 2}}));
}

// A null list and an empty one count alike: no path, and a route of only the start tile.
TEST(PathSearchTest, NoEnterTilesMeansNoRoute) {
  auto map = BoardBuilder(BoardBuilder::Cells(kBehindBarrier)).Build();
  EscapePathManager paths(*map);
  const int hole_id = test::HoleNo(*map, 0).GetContentId();
  const std::vector<EscapePathManager::HoleEnterTile> none;
  EXPECT_FALSE(paths.ManToHole({8, 2}, hole_id, nullptr).HasPath);
  EXPECT_FALSE(paths.ManToHole({8, 2}, hole_id, &none).HasPath);
  EXPECT_EQ(paths.ManToHole({8, 2}, hole_id, &none).Path, (Tiles{{8, 2}}));
}

TEST(PathSearchTest, ShortestPathsAndTheirTieBreak) {
  // Wood under the hole: only its right side can be entered, at x = 4.
  auto map = BoardBuilder(BoardBuilder::Cells("AA..\n"
                                              "AA..\n"
                                              "##..\n"))
                 .Build();
  EscapePathManager paths(*map);
  const int hole_id = test::HoleNo(*map, 0).GetContentId();
  const auto enter_tiles = paths.GetHoleEnterTiles(hole_id);
  struct Case {
    TileCoord start;
    Tiles expected;
  };
  // The routes include both ends, and a man who already stands on an enter tile, as at (4,4), gets
  // a route of one tile.
  const Case cases[] = {
      // Three shortest routes; the last neighbour to reach a tile before it closes is its parent.
      {{5, 0}, {{5, 0}, {5, 1}, {5, 2}, {4, 2}}},
      {{7, 5}, {{7, 5}, {6, 5}, {5, 5}, {4, 5}}},
      {{6, 3}, {{6, 3}, {5, 3}, {4, 3}}},
      {{4, 4}, {{4, 4}}},
  };
  for (const Case& c : cases) {
    const auto route = paths.ManToHole(c.start, hole_id, &enter_tiles);
    EXPECT_TRUE(route.HasPath) << c.start;
    EXPECT_EQ(route.Path, c.expected) << c.start;
  }
}

}  // namespace
}  // namespace escape
