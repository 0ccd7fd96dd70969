/*
 * Checks which men a hole takes from the ring of cells around it when colour doesn't matter, and
 * how the result is grouped. A table drives most boards: a board is drawn as text, some cells are
 * frozen, the query runs on the first hole, and its man lists are compared with expected cells
 * widened to tiles. Two separate tests cover a locked hole and a ring that holds ice buffs but no
 * men. The search reads the map it is given by reference, so the map has to outlive it.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardBuilder.h"
#include "puzzle/buff/EscapeBufData_Ice.h"
#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"

namespace escape {
namespace {

using test::BoardBuilder;
using test::ManLists;
using test::TilesOfCells;
using Tiles = std::vector<TileCoord>;
using CellList = std::vector<std::pair<int, int>>;

// One board of the table. Coordinates in frozen and expected are cells, counted from the bottom
// left, while the rows in cells are written from the top. The outer list of expected is the order
// of the groups, the inner one the order inside a group.
struct RingCase {
  const char* name;
  const char* cells;
  CellList frozen;
  std::vector<CellList> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure, where
// it would otherwise dump the raw bytes of the struct. It must stay in the namespace of RingCase.
void PrintTo(const RingCase& c, std::ostream* os) {
  *os << c.name;
}

class RainbowRingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(RainbowRingTest, TakesTheRingMenByColour) {
  const RingCase& c = GetParam();
  auto map = BoardBuilder(BoardBuilder::Cells(c.cells)).Build();
  // Freezing marks the four men of a cell one by one, after the board is built and before the
  // search is constructed.
  for (const auto& [cx, cy] : c.frozen) {
    for (const TileCoord& tile : test::CellTiles(cx, cy)) {
      test::ManAt(*map, tile).SetBufLocked(MapBufType::Ice, true);
    }
  }
  // With a null buff manager there are no buffs to report, so IsEmpty below has to agree exactly
  // with the absence of man groups.
  const EscapeManSearchAlg_Rainbow search(*map, nullptr);
  const auto info = search.QueryEscape_Rainbow(test::HoleNo(*map, 0));
  EXPECT_EQ(ManLists(info.ManGroups), TilesOfCells(c.expected));
  EXPECT_EQ(info.IsEmpty(), c.expected.empty());
}

// The hole covers cells (1,1) to (2,2); the ring is walked column by column from the left, bottom to top.
INSTANTIATE_TEST_SUITE_P(
    Boards, RainbowRingTest,
    ::testing::Values(RingCase{"EightEdgeCellsGroupedByColourInRingOrder",
                               ".12.\n"
                               "3AA4\n"
                               "5AA1\n"
                               ".23.\n",
                               {},
                               {{{0, 1}}, {{0, 2}, {2, 0}}, {{1, 0}, {2, 3}}, {{1, 3}, {3, 1}}, {{3, 2}}}},
                      RingCase{"LoneCornerIsNotTaken",
                               "1...\n"
                               ".AA.\n"
                               ".AA.\n"
                               "....\n",
                               {},
                               {}},
                      RingCase{"FrozenEdgeManLetsTheCornerGo",
                               "12..\n"
                               ".AA.\n"
                               ".AA.\n"
                               "....\n",
                               {{1, 3}},
                               {{{0, 3}}}},
                      RingCase{"HiddenEdgeManIsTakenWithTheCorner",
                               "1b..\n"
                               ".AA.\n"
                               ".AA.\n"
                               "....\n",
                               {},
                               {{{0, 3}}, {{1, 3}}}},
                      RingCase{"HoleAtTheEdgeSkipsOutsideCells",
                               "12.\n"
                               "AA3\n"
                               "AA.\n",
                               {},
                               {{{0, 2}}, {{1, 2}}, {{2, 1}}}}),
    [](const ::testing::TestParamInfo<RingCase>& param_info) { return std::string(param_info.param.name); });

TEST(RainbowSearchTest, LockedHoleGivesNothing) {
  // Both blocks of colour 1 stand directly left of the hole, so they would be edge cells of its
  // ring; the lock alone has to make the result empty.
  MapElementProperty locked;
  locked.HasLock = true;
  auto map = BoardBuilder(BoardBuilder::Cells("1AA\n1AA\n")).WithHoleProperty('A', locked).Build();
  const EscapeManSearchAlg_Rainbow search(*map, nullptr);
  EXPECT_TRUE(search.QueryEscape_Rainbow(test::HoleNo(*map, 0)).IsEmpty());
}

TEST(RainbowSearchTest, IceOnTheRingAloneIsAResult) {
  auto map = BoardBuilder(BoardBuilder::Cells("....\n"
                                              ".AA.\n"
                                              ".AA.\n"
                                              "....\n"))
                 .Build();
  // The listener list and the map are declared before the manager is created from them and are
  // still alive when Destroy runs at the end.
  RemoveOnCopyList<EscapeDataListener_Hole> hole_listeners;
  EscapeBufManager& bufs = EscapeBufManager::Create(*map, hole_listeners, nullptr);
  EscapeBufData data;
  // Two ice buffs are loaded under keys equal to their ids, yet only the first, at (0, 2) and (1,
  // 2), is expected back; the one at (1, 3) must not show up in the entries.
  auto ice = std::make_shared<EscapeBufData_Ice>(1);
  ice->Init({{0, 2}, {1, 2}}, 5);
  auto far_ice = std::make_shared<EscapeBufData_Ice>(2);
  far_ice->Init({{1, 3}}, 5);
  data.BufDict = {{1, ice}, {2, far_ice}};
  bufs.LoadBufComponents(std::move(data));

  const EscapeManSearchAlg_Rainbow search(*map, &bufs);
  const auto info = search.QueryEscape_Rainbow(test::HoleNo(*map, 0));
  EXPECT_TRUE(info.ManGroups.empty());
  // A result without men still counts as non-empty when it carries a buff, so a caller can't judge
  // it by ManGroups alone.
  EXPECT_FALSE(info.IsEmpty());
  ASSERT_EQ(info.MapBufs.Entries.size(), 1u);
  EXPECT_EQ(info.MapBufs.Entries[0].Type, MapBufType::Ice);
  EXPECT_EQ(info.MapBufs.Entries[0].Bufs, (std::vector<EscapeScoredBufData*>{ice.get()}));
  EscapeBufManager::Destroy();
}

}  // namespace
}  // namespace escape
