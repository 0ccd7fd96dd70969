/*
 * Checks how editor records turn into the runtime model: the map with its contents, the bufs laid
 * over it, and the goal lanes. Most tests start from an empty record, paint square areas by
 * numeric element type, parse, and then inspect the result. Map and bufs are parsed separately
 * from the same record and meet when a buf enters the map, so clashes between the two surface at
 * that step. Bad input falls into two classes: some is logged and parsing goes on, while some
 * throws PuzzleError.
 */
#include <gtest/gtest.h>

#include "PuzzleFixtures.h"
#include "platform/core/Log.h"
#include "puzzle/buff/EscapeBufData_Ice.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/document/GoalEditorDataParser.h"
#include "puzzle/document/MapBufEditorDataParser.h"
#include "puzzle/document/MapEditorDataParser.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {
namespace {

using testing::Colour;
using testing::EmptyMapRecord;
using testing::FillTiles;

EscapeLevelDocuments LoadSample() {
  auto source = testing::LevelSource();
  auto result = EscapeLevelDocumentLoader::Load(
      source, {"fixtures/sample_map1", "fixtures/sample_goal1", "fixtures/sample_station1"});
  EXPECT_EQ(result.Error, "");
  return std::move(*result.Documents);
}

TEST(MapParserTest, SampleLevelContentsInScanOrder) {
  const EscapeLevelDocuments documents = LoadSample();
  const auto map = MapEditorDataParser::Parse(documents.Map);
  const auto& contents = map->TileContents();
  ASSERT_EQ(contents.size(), 15u);
  // Row y = 0 is read along x before y = 1. After the wood at (2,0) the next content is the man at
  // (4,0), so (3,0) starts nothing new.
  const std::vector<std::pair<MapElementType, TileCoord>> first{
      {MapElementType::Man, {0, 0}}, {MapElementType::Man, {1, 0}}, {MapElementType::Wood, {2, 0}},
      {MapElementType::Man, {4, 0}}, {MapElementType::Man, {5, 0}}, {MapElementType::Man, {0, 1}}};
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(contents[i]->GetContentType(), first[i].first) << i;
    EXPECT_EQ(contents[i]->Cover(), first[i].second) << i;
  }
  // Ids rise by one in list order, without gaps between men, wood and holes.
  for (std::size_t i = 1; i < contents.size(); ++i) {
    EXPECT_EQ(contents[i]->GetContentId(), contents[i - 1]->GetContentId() + 1);
  }
  // The 12 men and one wood take indices 0 to 12, which puts the two holes at 13 and 14.
  EXPECT_EQ(contents[13]->Cover(), TileCoord(0, 4));
  EXPECT_EQ(contents[14]->Cover(), TileCoord(4, 4));
  EXPECT_EQ(map->GetContentsByType(MapElementType::Man).size(), 12u);
  EXPECT_EQ(map->GetContentsByType(MapElementType::Wood).size(), 1u);
  EXPECT_EQ(map->GetContentsByType(MapElementType::NormalHole).size(), 2u);
  EXPECT_TRUE(map->GetContentsByType(MapElementType::Entrance).empty());
  const auto* red_hole = static_cast<EscapeTileContent_NormalHole*>(contents[13].get());
  EXPECT_EQ(red_hole->LimitCount(), 8);
  // The hole starting at (0,4) spans 4x4 tiles, so its far corner (3,7) must point to the very
  // same object.
  EXPECT_EQ(testing::TileAt(*map, {3, 7}).ContentData(), red_hole);
  EXPECT_EQ(testing::TileAt(*map, {2, 2}).State(), EscapeTileState::Idle);
  EXPECT_FALSE(map->MultiGroupData().has_value());

  const EscapeBufData buffs = MapBufEditorDataParser::Parse(documents.Map);
  ASSERT_EQ(buffs.BufDict.size(), 1u);
  // The cast has no runtime check; it relies on the sample's single buf being ice.
  const auto& ice = static_cast<const EscapeBufData_Ice&>(*buffs.BufDict[0].second);
  // Parsing a buf leaves the men untouched. Enter is what locks the men under the covers, and Exit
  // has to give them their idle state back.
  ice.Enter(*map);
  for (const TileCoord& cover : ice.Covers()) {
    EXPECT_EQ(testing::ManAt(*map, cover).State(), EscapeManState::BufLocked);
  }
  ice.Exit(*map);
  EXPECT_EQ(testing::ManAt(*map, {4, 0}).State(), EscapeManState::Idle);
}

TEST(MapParserTest, LoadingTwiceGivesNewIds) {
  const EscapeLevelDocuments documents = LoadSample();
  const auto first = MapEditorDataParser::Parse(documents.Map);
  const auto second = MapEditorDataParser::Parse(documents.Map);
  // Ids continue across parses instead of restarting per map, so contents of two loads cannot be
  // confused by id.
  EXPECT_GT(second->TileContents().front()->GetContentId(), first->TileContents().back()->GetContentId());
}

TEST(MapParserTest, HoleCoversRowsFromTheBottomAndLogsOddColouredTiles) {
  auto record = EmptyMapRecord(8, 4);
  FillTiles(record, 2, 0, 4, 10, Colour(1));
  // Tiles are indexed [x][y], so this recolours (3,2), the tile named in the log. The mismatch is
  // reported once, and the hole is still built with colour 1.
  record.Tiles[3][2].Property.Value = 2;
  platform::ScopedLogCapture capture;
  const auto map = MapEditorDataParser::Parse(record);
  const auto* hole =
      static_cast<EscapeTileContent_NormalHole*>(map->GetContentsByType(MapElementType::NormalHole)[0]);
  ASSERT_EQ(hole->Covers().size(), 16u);
  // Covers run along x first, then up in y: after the four tiles of row 0 the fifth entry is
  // (2,1).
  EXPECT_EQ(std::vector<TileCoord>(hole->Covers().begin(), hole->Covers().begin() + 5),
            (std::vector<TileCoord>{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}}));
  EXPECT_EQ(hole->ColorId(), 1);
  EXPECT_EQ(capture.Sink().Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains("Hole Color Err!!! (3,2)"));
}

TEST(MapParserTest, BarrierGroupsFollowTheLastBarrierAndLogMissingLockTiles) {
  auto record = EmptyMapRecord(8, 4);
  MapElementProperty up = Colour(1);
  MapElementProperty down = Colour(1);
  down.Hidden = true;
  FillTiles(record, 0, 0, 2, 5, up);
  // This barrier sits higher, at y = 2, and is therefore scanned after the one at (0,0). Its
  // Hidden flag makes the whole group start down, although the first barrier is up.
  FillTiles(record, 4, 2, 2, 5, down);
  FillTiles(record, 6, 0, 2, 5, Colour(7));
  // Lock tiles are given for group 1 and not for group 7, which is still created, with an empty
  // lock list and a log entry.
  record.UpDownBarrierInfo[1] = {{2, 0}, {3, 0}};
  platform::ScopedLogCapture capture;
  const auto map = MapEditorDataParser::Parse(record);
  ASSERT_EQ(map->EscapeBarrierGroupDict().size(), 2u);
  const auto& group = *map->FindBarrierGroup(1);
  EXPECT_EQ(group.Barriers.size(), 2u);
  EXPECT_FALSE(group.IsUp);
  EXPECT_EQ(group.LockCoords, (std::vector<TileCoord>{{2, 0}, {3, 0}}));
  EXPECT_TRUE(map->FindBarrierGroup(7)->LockCoords.empty());
  EXPECT_TRUE(capture.Contains("UpDownBarrierInfo未找到barrierGroupId=7"));
}

TEST(MapParserTest, ManWoodRegionsAreFoundGreedilyOnWholeBlocks) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::size_t regions;
  };
  // A region needs a full 2x2 block. Three rows of two men give one region and leave the top row
  // over, four columns by two rows give two, and a single row gives none.
  for (const Case& c :
       {Case{"2 wide 3 high", 2, 3, 1}, Case{"4 wide 2 high", 4, 2, 2}, Case{"2 wide 1 high", 2, 1, 0}}) {
    auto record = EmptyMapRecord(4, 4);
    MapElementProperty wood_man = Colour(1);
    wood_man.InverseWood = true;
    for (int x = 0; x < c.width; ++x) {
      for (int y = 0; y < c.height; ++y) {
        record.Tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {2, wood_man};
      }
    }
    const auto map = MapEditorDataParser::Parse(record);
    ASSERT_EQ(map->ManWoodRegions().size(), c.regions) << c.name;
    if (c.regions > 0) {
      const auto& region = map->ManWoodRegions()[0];
      EXPECT_EQ(region.Covers, (std::vector<TileCoord>{{0, 0}, {1, 0}, {0, 1}, {1, 1}})) << c.name;
      EXPECT_EQ(region.ManIds.size(), 4u);
      // The region owns a wood with its own content id, but looking up that id on the map must
      // find nothing.
      EXPECT_EQ(map->FindContent(region.Wood->GetContentId()), nullptr)
          << "the region's wood is not on the board";
    }
  }
}

TEST(MapParserTest, MultiManGroupsAndEntrances) {
  auto record = EmptyMapRecord(4, 6);
  MapElementProperty multi = Colour(1);
  // The men are painted with colour 1 while the group carries colour 2; ManColors below must hold
  // the group's value.
  multi.MultiGroup = 3;
  multi.MultiColor = 2;
  FillTiles(record, 0, 0, 2, 2, multi);
  FillTiles(record, 2, 4, 2, 4, Colour(1));
  // The key 1 matches the value painted on the entrance tiles, which is how an entrance finds its
  // rounds, direction and size.
  record.EntranceDic[1] = {.ColorIds = {{2, 2, 2, 2}}, .Direction = 4, .Width = 2, .Height = 2};
  const auto map = MapEditorDataParser::Parse(record);
  ASSERT_TRUE(map->MultiGroupData().has_value());
  ASSERT_EQ(map->MultiGroupData()->size(), 1u);
  const auto& group = map->MultiGroupData()->front();
  EXPECT_EQ(group.MultiGroupId, 3);
  EXPECT_EQ(group.ManCoords, (std::vector<TileCoord>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(group.ManColors, (std::vector<int>{2, 2, 2, 2}));
  ASSERT_EQ(map->GetContentsByType(MapElementType::Entrance).size(), 1u);
  EXPECT_EQ(map->GetContentsByType(MapElementType::Entrance)[0]->Covers().size(), 4u);
}

TEST(MapParserTest, BrokenInvariantsThrow) {
  // Element type 0 makes a gap rather than a tile, so a record of gaps parses without error into a
  // map with no tiles.
  auto gaps_only = EmptyMapRecord(2, 2);
  FillTiles(gaps_only, 0, 0, 2, 0, Colour(0));
  EXPECT_TRUE(MapEditorDataParser::Parse(gaps_only)->TileDict().AllHasValueCoords().empty());

  auto off_board = EmptyMapRecord(4, 4);
  // A hole takes 4x4 tiles from its first one, so from (2,2) it would reach (5,5) on a board that
  // ends at (3,3).
  off_board.Tiles[2][2] = {10, Colour(1)};
  EXPECT_THROW(MapEditorDataParser::Parse(off_board), PuzzleError);

  auto no_entrance_record = EmptyMapRecord(4, 4);
  // Entrance tiles with value 5 have no EntranceDic entry under that key, and parsing throws
  // rather than logging.
  FillTiles(no_entrance_record, 0, 0, 2, 4, Colour(5));
  EXPECT_THROW(MapEditorDataParser::Parse(no_entrance_record), PuzzleError);
}

TEST(BufParserTest, UnknownKindsTakeNoIdAndCoversAreSorted) {
  auto record = EmptyMapRecord(4, 4);
  // The middle entry has a type the parser does not know. It is dropped before an id is drawn, so
  // the ids of its neighbours stay consecutive.
  record.BufList = {{.BufType = 1, .CoverCoords = {{1, 1}, {0, 0}}, .Value = 3},
                    {.BufType = 0, .CoverCoords = {}, .Value = 1},
                    {.BufType = 2, .CoverCoords = {{2, 2}}, .Value = 2}};
  const EscapeBufData buffs = MapBufEditorDataParser::Parse(record);
  ASSERT_EQ(buffs.BufDict.size(), 2u);
  EXPECT_EQ(buffs.BufDict[1].first, buffs.BufDict[0].first + 1);
  EXPECT_EQ(buffs.BufDict[0].second->Covers(), (std::vector<TileCoord>{{0, 0}, {1, 1}}));
  EXPECT_EQ(buffs.BufDict[1].second->GetBufType(), MapBufType::ManBomb);
  auto& bomb = *buffs.BufDict[1].second;
  // Taking 5 from a score of 2 stops at 0 instead of going to -3, and the original score stays 2.
  bomb.DecreaseScore(5);
  EXPECT_EQ(bomb.RemainScore(), 0);
  EXPECT_EQ(bomb.OriginScore(), 2);
}

TEST(BufParserTest, IceOverAnotherContentThrows) {
  auto record = EmptyMapRecord(4, 4);
  FillTiles(record, 0, 0, 2, 3, Colour(0));
  record.BufList = {{.BufType = 1, .CoverCoords = {{0, 0}}, .Value = 3}};
  const auto map = MapEditorDataParser::Parse(record);
  // Parsing succeeds because the buf parser does not compare covers with contents; the clash
  // appears when the ice enters the map.
  const EscapeBufData buffs = MapBufEditorDataParser::Parse(record);
  try {
    static_cast<const EscapeBufData_Ice&>(*buffs.BufDict[0].second).Enter(*map);
    FAIL() << "ice over wood accepted";
  } catch (const PuzzleError& error) {
    // The text is compared as well, since it must name the tile and the content type that blocked
    // the ice.
    EXPECT_STREQ(error.what(), "Error Ice: (0,0) : type=Wood");
  }
}

TEST(GoalParserTest, LanesLayoutAndLinks) {
  EscapeGoalEditorData record;
  // The first lane holds items 1 to 3 and the second holds item 4. The third number of an item is
  // its score: 4 + 4 + 8 + 4 gives the total of 20.
  record.Groups = {{{1, 1, 4, false, 0}, {2, 2, 4, false, 0}, {3, 1, 8, false, 0}}, {{4, 2, 4, true, 2}}};
  record.Links = {{1, 4}};
  const auto goal = GoalEditorDataParser::Parse(record);
  ASSERT_EQ(goal->GroupCount(), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(goal->Item(0).Items()[static_cast<std::size_t>(i)]->LayoutIndex(), i);
  }
  EXPECT_EQ(goal->TotalItemCount(), 4);
  EXPECT_EQ(goal->TotalScore(), 20);
  EXPECT_EQ(goal->GoalItem(4)->GroupId(), 1);
  EXPECT_EQ(goal->GoalItem(4)->IceRemainLockNum(), 2);
  ASSERT_EQ(goal->GetLinkIds(), std::vector<int>{1});
  // The link joins items 1 and 4, which lie in different lanes, so the group reports both lane
  // indices.
  EXPECT_EQ(goal->GetLinkGroup(1).GroupIds(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(goal->GoalItem(1)->HasLinks());
  EXPECT_FALSE(goal->GoalItem(2)->HasLinks());
  EXPECT_THROW(goal->GetLinkGroup(2), PuzzleError);

  // No item has id 9, so a link to it must fail at parse time.
  record.Links = {{1, 9}};
  EXPECT_THROW(GoalEditorDataParser::Parse(record), PuzzleError);
  record.Links = {{1, 2}, {2, 3}};
  EXPECT_THROW(GoalEditorDataParser::Parse(record), PuzzleError);
}

}  // namespace
}  // namespace escape
