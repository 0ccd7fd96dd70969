/*
 * Checks the search that walks from the tiles under a hole to the men it can reach, and the order
 * in which it returns them. Boards are drawn as text, and a table pairs them with colours, a
 * limit, a plain or recursive walk and an option; the resulting groups are compared in order with
 * expected cells widened to tiles. The limit counts men per colour and a full cell holds four, so
 * expected sizes follow from limit / 4. Separate tests cover entrances, repeated queries on one
 * search, partly frozen blocks and boards that can't be cut into cells.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardBuilder.h"
#include "puzzle/model/ManGroupEx.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/search/EscapeManSearchAlg.h"

namespace escape {
namespace {

using test::BoardBuilder;
using test::ManLists;
using test::TilesOfCells;
using Option = EscapeManSearchAlg::QueryExtraOption;
using CellList = std::vector<std::pair<int, int>>;

// Locks the four men of the cell. A cell with just one locked man behaves differently: it is still
// taken, without that man.
void FreezeCell(EscapeMapData& map, int cx, int cy) {
  for (const TileCoord& tile : test::CellTiles(cx, cy)) {
    test::ManAt(map, tile).SetBufLocked(MapBufType::Ice, true);
  }
}

// One row of the table. The limit applies to each distinct colour by itself, in men, and frozen
// and expected use cell coordinates with (0, 0) at the bottom left.
struct ReachCase {
  const char* name;
  const char* cells;
  std::vector<int> colors;
  int limit;
  bool recursive;
  Option option;
  CellList frozen;
  std::vector<CellList> expected;
};

// Boards are written in cells (one character = one 2 x 2 block), top row first; the hole is the first one.
const char* const kNineReds =
    "AA..\n"
    "AA..\n"
    "111.\n"
    "111.\n"
    "111.\n";
// The lower block at (0, 0) can be reached only through the block at (0, 2) and the floor at (0,
// 1), which tells a recursive walk from a plain one.
const char* const kBlockBehindBlock =
    "AA##\n"
    "AA##\n"
    "1###\n"
    ".###\n"
    "1###\n";
// Colours 1 and 2 stand side by side under the hole, two cells deep, so both are touched at once
// and their limits can be compared.
const char* const kTwoColours =
    "AA..\n"
    "AA..\n"
    "12..\n"
    "12..\n";
// Colour 1 stands at (0, 1) and again at (2, 1), where it closes the way from the floor at (2, 2)
// down to colour 2 at (2, 0).
const char* const kSpentCapWall =
    "AA.\n"
    "AA.\n"
    "1#1\n"
    "##2\n";
// The lower-case letter is a hidden block at (0, 1). With (1, 1) frozen as well, both cells under
// the hole are shut.
const char* const kHiddenAndFrozen =
    "AA\n"
    "AA\n"
    "a1\n"
    "11\n";
// The whole row between the hole and the men is barrier, so there is no way round it.
const char* const kRaisedBarrier =
    "AA\n"
    "AA\n"
    "^^\n"
    "11\n";
const char* const kLoweredBarrier =
    "AA\n"
    "AA\n"
    "__\n"
    "11\n";
// The hole touches one block on its left, (0, 1), and one below, (1, 0). They aren't neighbours,
// so they form two groups whose order shows the direction order.
const char* const kLeftBeforeBottom =
    ".AA\n"
    "1AA\n"
    ".1.\n";

// Gives failures a readable parameter, as for any type GoogleTest can't print by itself.
void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.name;
}

class ReachSearchTableTest : public ::testing::TestWithParam<ReachCase> {};

// Groups and the men inside them are compared as ordered lists, so a change in walk order fails
// here even when the same men are taken.
TEST_P(ReachSearchTableTest, TakesTheExpectedGroupsInOrder) {
  const ReachCase& c = GetParam();
  auto map = BoardBuilder(BoardBuilder::Cells(c.cells)).Build();
  for (const auto& [cx, cy] : c.frozen) {
    FreezeCell(*map, cx, cy);
  }
  EscapeManSearchAlg search(*map);
  const auto result =
      search.QueryEscapes(c.colors, test::HoleNo(*map, 0).Covers(), c.limit, c.recursive, c.option);
  EXPECT_EQ(ManLists(result), TilesOfCells(c.expected));
}

// Worked limits on the two-colour board: 7 / 4 gives one cell per colour, 8 / 4 gives two, and 3 /
// 4 gives none. On the spent-cap board a limit of 4 is used up by (0, 1), so (2, 1) turns into a
// wall and colour 2 behind it is missed although its own limit is untouched; with 8, (2, 1) is
// taken and walked through to (2, 0).
INSTANTIATE_TEST_SUITE_P(
    Boards, ReachSearchTableTest,
    ::testing::Values(
        // Flood order L, T, R, B from the first block: the ninth connected cell stays.
        ReachCase{"NineConnectedCellsCapAtEight",
                  kNineReds,
                  {1},
                  32,
                  true,
                  Option::None,
                  {},
                  {{{0, 2}, {1, 2}, {0, 1}, {2, 2}, {1, 1}, {0, 0}, {2, 1}, {1, 0}}}},
        ReachCase{
            "PlainQueryStopsAtFirstBlock", kBlockBehindBlock, {1}, 32, false, Option::None, {}, {{{0, 2}}}},
        ReachCase{"RecursiveQueryWalksThroughTakenBlock",
                  kBlockBehindBlock,
                  {1},
                  32,
                  true,
                  Option::None,
                  {},
                  {{{0, 2}}, {{0, 0}}}},
        ReachCase{"RepeatedColourCountsOnce",
                  kBlockBehindBlock,
                  {1, 1},
                  8,
                  true,
                  Option::None,
                  {},
                  {{{0, 2}}, {{0, 0}}}},
        ReachCase{"LimitSevenIsOneCellPerColour",
                  kTwoColours,
                  {1, 2},
                  7,
                  false,
                  Option::None,
                  {},
                  {{{0, 1}}, {{1, 1}}}},
        ReachCase{"LimitEightIsTwoCellsPerColour",
                  kTwoColours,
                  {1, 2},
                  8,
                  false,
                  Option::None,
                  {},
                  {{{0, 1}, {0, 0}}, {{1, 1}, {1, 0}}}},
        ReachCase{"LimitThreeTakesNothingPlain", kTwoColours, {1, 2}, 3, false, Option::None, {}, {}},
        ReachCase{"LimitThreeTakesNothingRecursive", kTwoColours, {1, 2}, 3, true, Option::None, {}, {}},
        ReachCase{"OtherColourIsAWall", kBlockBehindBlock, {2}, 32, true, Option::None, {}, {}},
        ReachCase{"SpentCapIsAWall", kSpentCapWall, {1, 2}, 4, true, Option::None, {}, {{{0, 1}}}},
        ReachCase{"CapLeftLetsTheWalkGoOn",
                  kSpentCapWall,
                  {1, 2},
                  8,
                  true,
                  Option::None,
                  {},
                  {{{0, 1}}, {{2, 1}}, {{2, 0}}}},
        ReachCase{"HiddenAndFrozenMenBlock", kHiddenAndFrozen, {1}, 32, true, Option::None, {{1, 1}}, {}},
        ReachCase{"UnfrozenBlockFloodsItsNeighbours",
                  kHiddenAndFrozen,
                  {1},
                  32,
                  true,
                  Option::None,
                  {},
                  {{{1, 1}, {1, 0}, {0, 0}}}},
        ReachCase{"RaisedBarrierBlocks", kRaisedBarrier, {1}, 32, true, Option::None, {}, {}},
        ReachCase{
            "RaisedBarrierIgnored", kRaisedBarrier, {1}, 4, false, Option::IgnoreBarrier, {}, {{{0, 0}}}},
        ReachCase{
            "LoweredBarrierIsFloor", kLoweredBarrier, {1}, 32, true, Option::None, {}, {{{0, 0}, {1, 0}}}},
        ReachCase{"LeftComesBeforeBottom", kLeftBeforeBottom, {1}, 4, false, Option::None, {}, {{{0, 1}}}},
        ReachCase{"GroupsInDiscoveryOrder",
                  kLeftBeforeBottom,
                  {1},
                  8,
                  false,
                  Option::None,
                  {},
                  {{{0, 1}}, {{1, 0}}}}),
    [](const ::testing::TestParamInfo<ReachCase>& param_info) { return std::string(param_info.param.name); });

// The cell in front of an entrance with rounds left is taken but never spread from or walked through.
TEST(ReachSearchTest, EntranceCellIsTakenButBlocksLaterPasses) {
  // The entrance at (2, 1) faces left, onto the men at (1, 1); the second block at (1, 0) lies
  // straight below them and can be reached only through them.
  const char* const cells =
      "AA.\n"
      "AA.\n"
      "#1@\n"
      "#1.\n";
  struct Case {
    bool recursive;
    std::vector<std::vector<int>> rounds;
    std::vector<CellList> expected;
  };
  // The rows differ from the first in one thing at a time. With a round left, the recursive walk
  // stops at (1, 1), while the plain query still floods on to (1, 0). Without rounds the recursive
  // walk takes both blocks as one group.
  const Case cases[] = {
      {true, {{1, 1, 1, 1}}, {{{1, 1}}}},
      {false, {{1, 1, 1, 1}}, {{{1, 1}, {1, 0}}}},
      {true, {}, {{{1, 1}, {1, 0}}}},
  };
  for (const Case& c : cases) {
    auto map = BoardBuilder(BoardBuilder::Cells(cells)).WithEntrance(MapDirection::Left, c.rounds).Build();
    EscapeManSearchAlg search(*map);
    const auto result =
        search.QueryEscapes({1}, test::HoleNo(*map, 0).Covers(), 32, c.recursive, Option::None);
    EXPECT_EQ(ManLists(result), TilesOfCells(c.expected))
        << "recursive " << c.recursive << " rounds " << c.rounds.size();
  }
}

TEST(ReachSearchTest, QueryReadsTheBoardAfresh) {
  auto map = BoardBuilder(BoardBuilder::Cells(kBlockBehindBlock)).Build();
  EscapeManSearchAlg search(*map);
  const auto& covers = test::HoleNo(*map, 0).Covers();
  // Two blocks of four men make 8. The query only reports them: the board still holds them, which
  // the next query relies on.
  EXPECT_EQ(ManGroupEx::TotalCount(search.QueryEscapes({1}, covers, 32, true, Option::None)), 8);
  // Emptying the nearer block turns its cell into floor, so even the plain query now gets to (0,
  // 0). The same search object has to see this, so nothing about occupancy may be kept from the
  // first call.
  for (const TileCoord& tile : test::CellTiles(0, 2)) {
    map->TileDict()[tile].Value()->RemoveContent();
  }
  EXPECT_EQ(ManLists(search.QueryEscapes({1}, covers, 32, false, Option::None)), TilesOfCells({{{0, 0}}}));
}

TEST(ReachSearchTest, TileOfABlockWithoutATakeableManStaysBehind) {
  auto map = BoardBuilder(BoardBuilder::Cells(kBlockBehindBlock)).Build();
  // Tile (1, 5) is the upper right corner of cell (0, 2), which spans tiles (0, 4) to (1, 5). One
  // frozen man doesn't block the cell: the other three are returned, in the order row by row from
  // the bottom.
  test::ManAt(*map, {1, 5}).SetBufLocked(MapBufType::Ice, true);
  EscapeManSearchAlg search(*map);
  const auto result = search.QueryEscapes({1}, test::HoleNo(*map, 0).Covers(), 4, false, Option::None);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].ManList, (std::vector<TileCoord>{{0, 4}, {1, 4}, {0, 5}}));
}

TEST(ReachSearchTest, OddBoardIsALogicError) {
  // The text goes in without the Cells conversion, so this board is 3 tiles wide and can't be
  // split into 2 x 2 cells.
  auto map = BoardBuilder("...\n...\n").Build();
  try {
    // The constructor itself has to throw, before any query. If it doesn't, FAIL ends the test; an
    // exception of an unrelated type passes the catch and is reported by GoogleTest as a failure.
    EscapeManSearchAlg search(*map);
    FAIL() << "odd width accepted";
  } catch (const PuzzleError& error) {
    EXPECT_STREQ(error.what(), "logic err");
  }
}

}  // namespace
}  // namespace escape
