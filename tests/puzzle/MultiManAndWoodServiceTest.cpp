#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "TestColours.h"
#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapeMultiManService.h"

namespace escape::test {
namespace {

using testing::ManAt;
using testing::TileAt;

std::vector<TileCoord> TilesOf(int x, int y, int w, int h) {
  std::vector<TileCoord> tiles;
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      tiles.emplace_back(x + dx, y + dy);
    }
  }
  return tiles;
}

std::size_t CountLines(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
    return line.find(part) != std::string::npos;
  }));
}

// Level 11: red hole (0,4), blue hole (8,4); red multi-men of group 1 (recorded blue) at (0,2) to (3,3); blue
// man-wood men at (8,2) to (11,3).
TEST(MultiManServiceTest, AnEmptiedGroupComesBackOnceInItsRecordedColours) {
  RuleLevel level(RuleLevel::SampleLevel(11), ProcessEndMode::NextStep);
  level.Rules().MultiMan().CreateMultiLights();
  EXPECT_EQ(CountLines(level.Processes().ViewCalls(), "light ("), 8u);
  std::vector<int> first_men;
  for (const TileCoord& tile : TilesOf(0, 2, 4, 2)) {
    first_men.push_back(level.Data().GetContentIdByCoord(tile));
  }

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

  // Back during the tap, idle and tappable at once.
  for (const TileCoord& tile : TilesOf(0, 2, 4, 2)) {
    const EscapeTileContent_Man& man = ManAt(level.Data().MapData(), tile);
    EXPECT_EQ(man.ColorId(), kBlue);
    EXPECT_EQ(man.State(), EscapeManState::Idle);
    EXPECT_EQ(std::find(first_men.begin(), first_men.end(), man.GetContentId()), first_men.end());
  }
  EXPECT_EQ(CountLines(level.Processes().Made(), "multi man "), 8u);
  // The lights go with the men's drops, which the views play.
  EXPECT_EQ(CountLines(level.Processes().ViewCalls(), "lights off group 1"), 0u);
  ASSERT_NE(level.Rules().MultiMan().FindGroup(1), nullptr);
  EXPECT_TRUE(level.Rules().MultiMan().FindGroup(1)->IsGenerated);
  EXPECT_TRUE(level.Rules().MultiMan().HasMapContentProcessRunning());
  level.FinishAnimations();
  EXPECT_FALSE(level.Rules().MultiMan().HasMapContentProcessRunning());

  // Never again, also once the new men have gone.
  ASSERT_TRUE(level.Tap(level.ContentAt(8, 4)));
  level.FinishAnimations();
  level.Rules().MultiMan().OnMansGenerate();
  EXPECT_EQ(CountLines(level.Processes().Made(), "multi man "), 8u);
}

TEST(MultiManServiceTest, AManArrivingOnAGroupTileBeforeItComesBackDelaysItUntilHeHasLeft) {
  RuleLevel level(RuleLevel::SampleLevel(11), ProcessEndMode::NextStep);
  EscapeDataManager& data = level.Data();
  for (const TileCoord& tile : TilesOf(0, 2, 4, 2)) {
    data.SetManCollectByHoleStart(data.GetContentIdByCoord(tile), 0, 1);
  }
  auto newcomer = std::make_shared<EscapeTileContent_Man>(EscapeGameDefine::MapContentIdGenerate());
  newcomer->InitFromEntrance(TileCoord(0, 2), kBlue);
  data.AddContentsFromEntrance({newcomer}, 0);

  level.Rules().MultiMan().OnMansGenerate();
  EXPECT_FALSE(level.Rules().MultiMan().FindGroup(1)->IsGenerated);
  EXPECT_EQ(CountLines(level.Processes().Made(), "multi man "), 0u);

  data.SetManCollectByHoleStart(newcomer->GetContentId(), 0, 1);
  level.Rules().MultiMan().OnMansGenerate();
  EXPECT_TRUE(level.Rules().MultiMan().FindGroup(1)->IsGenerated);
  EXPECT_EQ(CountLines(level.Processes().Made(), "multi man "), 8u);

  // Men arriving on its tiles once the group is back, its own new men included, are no members.
  EXPECT_TRUE(level.Rules().MultiMan().FindGroup(1)->ManIds.empty());
}

TEST(ManWoodServiceTest, AnEmptiedBlockTurnsToWoodAtTheTapAndOnlyOnce) {
  RuleLevel level(RuleLevel::SampleLevel(11), ProcessEndMode::NextStep);
  level.Rules().ManWood().InitShow();
  EXPECT_EQ(CountLines(level.Processes().ViewCalls(), " shown"), 2u);

  ASSERT_TRUE(level.Tap(level.ContentAt(8, 4)));

  ASSERT_EQ(level.Rules().ManWood().GeneratedWoods().size(), 2u);
  for (const TileCoord& tile : TilesOf(8, 2, 4, 2)) {
    const IEscapeTileContentData* content = TileAt(level.Data().MapData(), tile).ContentData();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetContentType(), MapElementType::Wood);
  }
  EXPECT_EQ(CountLines(level.Processes().ViewCalls(), " grows"), 2u);
  EXPECT_FALSE(level.Rules().ManWood().HasMapContentProcessRunning());

  level.Rules().ManWood().PostManWoodUpdate();
  EXPECT_EQ(level.Rules().ManWood().GeneratedWoods().size(), 2u);
  EXPECT_EQ(CountLines(level.Processes().ViewCalls(), " grows"), 2u);
}

TEST(ManWoodServiceTest, ABlockWhoseTilesAreTakenAgainWaitsInsteadOfOverwritingThem) {
  EscapeLevelDocuments documents = RuleLevel::SampleLevel(11);
  // The multi-men are also a man-wood block (the loader refuses this): the group comes back on the block's
  // tiles in the same tap that empties it.
  for (const TileCoord& tile : TilesOf(0, 2, 4, 2)) {
    documents.Map.Tiles[static_cast<std::size_t>(tile.X())][static_cast<std::size_t>(tile.Y())]
        .Property.InverseWood = true;
  }
  RuleLevel level(documents, ProcessEndMode::NextStep);
  ASSERT_EQ(level.Data().MapData().ManWoodRegions().size(), 4u);

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));

  EXPECT_TRUE(level.Rules().ManWood().GeneratedWoods().empty());
  EXPECT_EQ(ManAt(level.Data().MapData(), TileCoord(0, 2)).ColorId(), kBlue);

  // Once the men who came back have gone too, the block turns to wood.
  level.FinishAnimations();
  ASSERT_TRUE(level.Tap(level.ContentAt(8, 4)));
  EXPECT_EQ(TileAt(level.Data().MapData(), TileCoord(0, 2)).ContentData()->GetContentType(),
            MapElementType::Wood);
  EXPECT_EQ(level.Rules().ManWood().GeneratedWoods().size(), 4u);
}

}  // namespace
}  // namespace escape::test
