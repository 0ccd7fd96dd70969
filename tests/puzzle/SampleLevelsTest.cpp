/*
 * Checks the sample levels as content: that each one loads and parses without a log entry, that
 * together they show every listed kind of element, and that the rows of the level table load too.
 * KindsOf turns the documents of one level into a set of labels, which the first two tests compare
 * with the labels they expect. The table test works on the static ConfigManager and data manager,
 * so it has to clear both again.
 */
#include <gtest/gtest.h>

#include <set>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "platform/core/Log.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/document/GoalEditorDataParser.h"
#include "puzzle/document/MapBufEditorDataParser.h"
#include "puzzle/document/MapEditorDataParser.h"
#include "puzzle/document/StationEditorDataParser.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {
namespace {

constexpr int kSampleLevelCount = test::RuleLevel::kSampleLevelCount;

// Pads the number to three digits: level 1 with "Map" gives "Levels/Level_001_Map". Numbers of
// more than three digits do not fit the padding.
std::string LevelName(int level, const char* part) {
  std::string number = std::to_string(level);
  number.insert(0, 3 - number.size(), '0');
  return "Levels/Level_" + number + "_" + part;
}

// What a level holds, as kinds of content the sample levels must show between them.
std::set<std::string> KindsOf(const EscapeLevelDocuments& documents) {
  // A set, so a level with many men of colour 1 still gives that label once.
  std::set<std::string> kinds;
  const auto map = MapEditorDataParser::Parse(documents.Map);
  for (const auto& content : map->TileContents()) {
    switch (content->GetContentType()) {
      // One man can add several labels: a hidden man of colour 2 gives both "men of colour 2" and
      // "hidden men".
      case MapElementType::Man: {
        const auto& man = static_cast<const EscapeTileContent_Man&>(*content);
        kinds.insert("men of colour " + std::to_string(man.ColorId()));
        if (man.IsHidden())
          kinds.insert("hidden men");
        if (man.InverseWood())
          kinds.insert("wood men");
        break;
      }
      case MapElementType::NormalHole: {
        const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
        // The checks below are independent of each other, so a locked hole with a limit gives
        // "hole", "limited hole" and "locked hole".
        kinds.insert("hole");
        if (hole.IsLimit())
          kinds.insert("limited hole");
        if (hole.SecondLayer().IsValid())
          kinds.insert("second-layer hole");
        if (hole.IsLocked())
          kinds.insert("locked hole");
        if (hole.HasKey())
          kinds.insert("key hole");
        if (hole.IsBombLimit())
          kinds.insert("bomb hole");
        if (hole.IsIceLimit())
          kinds.insert("ice hole");
        if (hole.IsMultiColorHole())
          kinds.insert("two-colour hole");
        break;
      }
      case MapElementType::Wood:
        kinds.insert("wood");
        break;
      case MapElementType::Entrance:
        kinds.insert("entrance");
        break;
      case MapElementType::UpDownBarrier:
        kinds.insert("up-down barrier");
        break;
      // There is no default, so a new element type adds no label until it gets a case of its own.
      case MapElementType::Empty:
      case MapElementType::None:
        break;
    }
  }
  if (map->MultiGroupData())
    kinds.insert("multi-men");
  for (const auto& [id, buf] : MapBufEditorDataParser::Parse(documents.Map).BufDict) {
    // Whatever is not ice is labelled as a man-bomb, so a third buff type would need its own
    // branch here.
    kinds.insert(buf->GetBufType() == MapBufType::Ice ? "ice buff" : "man-bomb buff");
  }
  const auto goal = GoalEditorDataParser::Parse(documents.Goal);
  if (!goal->GetLinkIds().empty())
    kinds.insert("linked boxes");
  for (int lane = 0; lane < goal->GroupCount(); ++lane) {
    for (const auto& box : goal->Item(lane).Items()) {
      if (box->IsIceLocked())
        kinds.insert("iced boxes");
    }
  }
  return kinds;
}

TEST(SampleLevelsTest, EveryLevelLoadsValidatesAndParses) {
  auto source = testing::LevelSource();
  std::set<std::string> all_kinds;
  for (int level = 1; level <= kSampleLevelCount; ++level) {
    // Opened anew for each level, before loading, so it covers the loader and the parsers and an
    // entry is blamed on the right level.
    platform::ScopedLogCapture capture;
    const auto result = EscapeLevelDocumentLoader::Load(
        source, {LevelName(level, "Map"), LevelName(level, "Goal"), LevelName(level, "Station")});
    ASSERT_TRUE(result.Documents.has_value()) << level << ": " << result.Error;
    const auto kinds = KindsOf(*result.Documents);
    all_kinds.insert(kinds.begin(), kinds.end());
    // Each block of the station document has to become one sub-station; none may be dropped or
    // merged.
    EXPECT_EQ(StationEditorDataParser::Parse(result.Documents->Station)->SubStations().size(),
              result.Documents->Station.Blocks.size());
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Sink().Entries().empty())
        << level << ": " << capture.Sink().Entries().front().message;
  }
  // Looked for in all levels together, not in each one. The spelling has to match the labels of
  // KindsOf exactly.
  for (const char* kind :
       {"men of colour 1", "men of colour 2",   "men of colour 3", "men of colour 4", "hole",
        "limited hole",    "second-layer hole", "locked hole",     "key hole",        "bomb hole",
        "ice hole",        "two-colour hole",   "entrance",        "up-down barrier", "wood",
        "hidden men",      "multi-men",         "wood men",        "ice buff",        "man-bomb buff",
        "linked boxes",    "iced boxes"}) {
    EXPECT_TRUE(all_kinds.contains(kind)) << "no sample level shows " << kind;
  }
}

TEST(SampleLevelsTest, TheFirstLevelIsTheSimplest) {
  auto source = testing::LevelSource();
  const auto result = EscapeLevelDocumentLoader::Load(
      source, {LevelName(1, "Map"), LevelName(1, "Goal"), LevelName(1, "Station")});
  ASSERT_TRUE(result.Documents.has_value()) << result.Error;
  const auto kinds = KindsOf(*result.Documents);
  // Compared as a whole, so an additional kind in the first level fails the test as much as a
  // missing one.
  EXPECT_EQ(kinds, (std::set<std::string>{"hole", "men of colour 1", "men of colour 2"}));
}

TEST(SampleLevelsTest, EveryLevelRowOfTheShippedTablesLoads) {
  // The same source serves the tables and the level documents, so the rows and the documents they
  // lead to come from one content folder.
  auto source = std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR);
  ConfigManager::SetTextSource(source);
  ConfigManager::Initialized();
  // A lower bound: the table may have more rows than there are sample levels, and the loop below
  // loads them all.
  ASSERT_GE(ConfigManager::GameLevelData().size(), static_cast<std::size_t>(kSampleLevelCount));
  for (const auto& [id, row] : ConfigManager::GameLevelData()) {
    // Here the loader finds the documents through the row, not through names built by LevelName.
    const auto result = EscapeLevelDocumentLoader::Load(*source, row);
    ASSERT_TRUE(result.Documents.has_value()) << "level row " << id << ": " << result.Error;
    EXPECT_GT(result.MapScaleFix, 0.0f) << "level row " << id;
    auto& manager = EscapeDataManager::Create();
    manager.Load(
        result.Documents->Map, result.Documents->Station, result.Documents->Goal,
        {.Level = id, .LevelDifficulty = LevelHardClass::Normal, .GameLevelCfg = row, .LoopLevelConfig = {}});
    EXPECT_GT(manager.GoalData().TotalItemCount(), 0) << "level row " << id;
    EXPECT_EQ(manager.LoadedLevelConfig().GameLevelCfg.StationName, row.StationName);
    // Each row gets a manager of its own; the reference taken above is not to be used after this.
    EscapeDataManager::Destroy();
  }
  GameLevelData unknown;
  unknown.ShapeId = 9999;
  platform::ScopedLogCapture capture;
  // A row with an unknown shape has to come back as an error that names the table and the id, not
  // as an exception.
  EXPECT_EQ(EscapeLevelDocumentLoader::Load(*source, unknown).Error, "GameShapeData has no row 9999");
  // The tables are static and would otherwise stay loaded for the tests that follow in the same
  // process.
  ConfigManager::Reset();
}

}  // namespace
}  // namespace escape
