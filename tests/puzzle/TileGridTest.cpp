/*
 * These tests fix the coordinate arithmetic that the board model rests on and the behaviour of the
 * grid that stores payloads by coordinate. The first two work on plain values: a coordinate's
 * text, hash and offsets, then the helpers that treat the board as 2x2 cells. The rest build small
 * grids and follow the links between nodes, the adding of values and lookups past the edge. Each
 * test makes its own grid, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "puzzle/model/OptimizedTileCoordDict.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {
namespace {

struct Payload {
  int value;
};

using Grid = OptimizedTileCoordDict<Payload>;

TEST(TileCoordTest, ValueSemanticsHashAndText) {
  const TileCoord a(3, 7);
  EXPECT_EQ(a.ToString(), "(3,7)");
  // The hash is x + 32 * y, so (3,7) gives 227.
  EXPECT_EQ(a.GetHashCode(), 3 + 32 * 7);
  EXPECT_EQ(a.AddX(-1), TileCoord(2, 7));
  EXPECT_EQ(a.AddY(1), TileCoord(3, 8));
  EXPECT_EQ(a.Add(1, -1), TileCoord(4, 6));
  EXPECT_EQ(a, TileCoord(3, 7));
  std::unordered_set<TileCoord> set{TileCoord(1, 2)};
  EXPECT_TRUE(set.contains(TileCoord(1, 2)));
  EXPECT_FALSE(set.insert(TileCoord(1, 2)).second);
}

TEST(TileCoordExTest, CellHelpers) {
  struct Case {
    TileCoord in;
    TileCoord aligned;
  };
  // Odd coordinates drop to the even one below, so (5,3) becomes (4,2). (-1,-1) goes to (0,0),
  // where rounding down would give (-2,-2).
  for (const Case& c :
       {Case{{5, 3}, {4, 2}}, Case{{4, 2}, {4, 2}}, Case{{-1, -1}, {0, 0}}, Case{{1, 0}, {0, 0}}}) {
    EXPECT_EQ(TileCoordEx::Align2(c.in), c.aligned) << c.in;
  }
  const auto cell = TileCoordEx::UnAlign2({2, 4});
  EXPECT_EQ(cell[0], TileCoord(2, 4));
  EXPECT_EQ(cell[1], TileCoord(3, 4));
  EXPECT_EQ(cell[2], TileCoord(2, 5));
  EXPECT_EQ(cell[3], TileCoord(3, 5));
  // Neighbours lie two tiles away, a whole cell, in the order left, right, y + 2, y - 2.
  const auto neighbours = TileCoordEx::GetNeighbors2({2, 4});
  EXPECT_EQ(neighbours[0], TileCoord(0, 4));
  EXPECT_EQ(neighbours[1], TileCoord(4, 4));
  EXPECT_EQ(neighbours[2], TileCoord(2, 6));
  EXPECT_EQ(neighbours[3], TileCoord(2, 2));
  const std::vector<TileCoord> input{{1, 1}, {0, 0}, {1, 0}, {0, 1}};
  EXPECT_EQ(TileCoordEx::SortCoords(input), (std::vector<TileCoord>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  // Sorting by y and then x returns a new list and leaves the caller's order alone.
  EXPECT_EQ(input.front(), TileCoord(1, 1));
}

TEST(OptimizedTileCoordDictTest, LinksExistBetweenEveryAdjacentPairAndAreNullAtEdges) {
  Grid single(1, 1);
  const auto& only = single.At(0, 0);
  EXPECT_EQ(only.Left(), nullptr);
  EXPECT_EQ(only.Right(), nullptr);
  EXPECT_EQ(only.Top(), nullptr);
  EXPECT_EQ(only.Bottom(), nullptr);

  Grid grid(4, 3);
  const auto& origin = grid.At(0, 0);
  EXPECT_EQ(origin.Left(), nullptr);
  EXPECT_EQ(origin.Bottom(), nullptr);
  EXPECT_EQ(origin.Right()->Coord(), TileCoord(1, 0));
  EXPECT_EQ(origin.Top()->Coord(), TileCoord(0, 1));
  const auto& corner = grid.At(3, 2);
  EXPECT_EQ(corner.Right(), nullptr);
  EXPECT_EQ(corner.Top(), nullptr);
  EXPECT_EQ(corner.Left()->Coord(), TileCoord(2, 2));
  EXPECT_EQ(corner.Bottom()->Coord(), TileCoord(3, 1));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const auto& node = grid.At(x, y);
      EXPECT_EQ(node.Coord(), TileCoord(x, y));
      if (node.Right() != nullptr) {
        // Comparing addresses shows that the links lead back to the same node, not to a copy with
        // an equal coordinate.
        EXPECT_EQ(node.Right()->Left(), &node);
      }
      if (node.Top() != nullptr) {
        EXPECT_EQ(node.Top()->Bottom(), &node);
      }
    }
  }
}

TEST(OptimizedTileCoordDictTest, AddKeepsFirstValueAndRecordsInsertionOrder) {
  Grid grid(6, 6);
  // Adding null stores nothing and does not occupy the tile, so the real add to (4,2) below
  // succeeds.
  grid.Add({4, 2}, nullptr);
  EXPECT_EQ(grid.TryGetValue({4, 2}), nullptr);
  EXPECT_TRUE(grid.AllHasValueCoords().empty());
  grid.Add({4, 2}, std::make_unique<Payload>(Payload{1}));
  grid.Add({0, 5}, std::make_unique<Payload>(Payload{2}));
  try {
    grid.Add({4, 2}, std::make_unique<Payload>(Payload{3}));
    FAIL() << "second add accepted";
  } catch (const PuzzleError& error) {
    EXPECT_STREQ(error.what(), "Already added (4,2)");
  }
  EXPECT_EQ(grid.TryGetValue({4, 2})->value, 1);
  // The refused add leaves no second entry for (4,2), and the order is that of adding, not of
  // coordinates.
  EXPECT_EQ(grid.AllHasValueCoords(), (std::vector<TileCoord>{{4, 2}, {0, 5}}));
}

TEST(OptimizedTileCoordDictTest, LookupsOutsideTheGrid) {
  Grid grid(3, 2);
  grid.Add({0, 0}, std::make_unique<Payload>(Payload{1}));
  for (const TileCoord& outside : {TileCoord(-1, 0), TileCoord(3, 0), TileCoord(0, -1), TileCoord(0, 2)}) {
    EXPECT_EQ(grid.TryGetValue(outside), nullptr) << outside;
    // The index operator throws where TryGetValue returns null.
    EXPECT_THROW(grid[outside], std::out_of_range) << outside;
  }
  EXPECT_NE(grid.TryGetValue({0, 0}), nullptr);
}

}  // namespace
}  // namespace escape
