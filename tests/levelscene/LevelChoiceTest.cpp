/*
 * Checks how a level number is turned into a level row and a difficulty. A fixed row decides
 * first; without a usable one, the number picks a loop stage, the stage's labels pick the
 * candidate label rows, and a generator seeded by the level draws a row and then one of its stage
 * ids. LevelChoiceTest feeds small tables and repeats the draws by hand to get the expected
 * result. ShippedLevelChoiceTest runs the same loader on the shipped tables and pins some results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/FixedRandomGadget.h"
#include "framework/SingletonRegistry.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// Four small tables, filled per test; the loader reads them through references.
class LevelChoiceTest : public ::testing::Test {
 protected:
  // Runs before the tables are destroyed, so the loader singleton is dropped while the references
  // it holds are still valid.
  void TearDown() override { SingletonRegistry::ResetAll(); }

  void AddLevel(int id, int shape) {
    GameLevelData row;
    row.ShapeId = shape;
    levels_.InsertOrAssign(id, row);
  }
  // The id is just the table key. The threshold selects the group a stage belongs to, and the
  // order gives its place in that group's cycle.
  void AddStage(int id, int threshold, int order, std::vector<int> labels, int difficult = 0, int super = 0) {
    GameLevelLoopStage stage;
    stage.LoopOrder = order;
    stage.LevelSets = std::move(labels);
    stage.LevelThreshold = threshold;
    stage.is_difficult = difficult;
    stage.is_superdifficult = super;
    stages_.InsertOrAssign(id, stage);
  }
  void AddLabelRow(int id, std::vector<int> labels, std::vector<int> stage_ids) {
    labels_.InsertOrAssign(
        id, TypeLabelLevelData{.Id = id, .TypeLabels = std::move(labels), .StageIds = std::move(stage_ids)});
  }

  // Hands the tables over again on each call, so rows added between two calls in one test are
  // taken into account.
  FinalLoadedLevelConfig Load(int level) {
    auto& loader = LevelConfigLogicLoader::Instance();
    loader.InitData(LevelChoiceTables{fixed_, levels_, stages_, labels_});
    return loader.Load(level);
  }
  // Gives access to the choice of the stage alone, without the draws that follow it in the loader.
  LevelLoopManager Manager() {
    return LevelLoopManager(LevelChoiceTables{fixed_, levels_, stages_, labels_});
  }

  OrderedIntMap<GameFixedLevelData> fixed_;
  OrderedIntMap<GameLevelData> levels_;
  OrderedIntMap<GameLevelLoopStage> stages_;
  OrderedIntMap<TypeLabelLevelData> labels_;
};

TEST_F(LevelChoiceTest, FixedRowGivesItsLevelAndDifficultyWithHardBeforeBloodyHard) {
  AddLevel(7, 70);
  // A flag counts only when it is exactly 1, so {2, 0} is Normal. The hard flag is looked at
  // first, so {1, 1} is Hard and not BloodyHard.
  const struct {
    int difficult, super;
    LevelHardClass expected;
  } cases[] = {{0, 0, LevelHardClass::Normal},
               {1, 0, LevelHardClass::Hard},
               {0, 1, LevelHardClass::BloodyHard},
               {1, 1, LevelHardClass::Hard},
               {2, 0, LevelHardClass::Normal}};
  for (const auto& row : cases) {
    fixed_.InsertOrAssign(
        3,
        GameFixedLevelData{.LevelSets = {7}, .is_difficult = row.difficult, .is_superdifficult = row.super});
    const FinalLoadedLevelConfig config = Load(3);
    EXPECT_EQ(config.GameLevelCfg.ShapeId, 70);
    EXPECT_EQ(config.LevelDifficulty, row.expected) << row.difficult << "/" << row.super;
    EXPECT_EQ(config.Level, 3);
    // Empty loop data shows that the result came from the fixed row and not from a draw.
    EXPECT_TRUE(config.LoopLevelConfig.Row.StageIds.empty());
  }
}

TEST_F(LevelChoiceTest, ThresholdGroupsCycleTheirStagesByLoopOrder) {
  // Table order differs from LoopOrder on purpose: the groups sort by it.
  AddStage(10, 1, 3, {}, 0, 1);
  AddStage(11, 1, 1, {});
  AddStage(12, 1, 2, {}, 1);
  AddStage(20, 50, 1, {});
  AddStage(21, 50, 2, {});
  const LevelLoopManager manager = Manager();
  // The group with the highest threshold not above the level is used, and the place in it is
  // (level - threshold) modulo the group's size. Level 48 gives 47 % 3 = 2, the third stage; level
  // 52 gives 2 % 2 = 0, the first stage of the group at 50. Level 0 lies below every threshold and
  // still gets the first stage.
  const struct {
    int level, stage_order, threshold;
  } cases[] = {{0, 1, 1},  {1, 1, 1},   {2, 2, 1},   {3, 3, 1},  {4, 1, 1},
               {48, 3, 1}, {50, 1, 50}, {51, 2, 50}, {52, 1, 50}};
  for (const auto& row : cases) {
    const GameLevelLoopStage* stage = manager.GetLoopLevelData(row.level);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->LoopOrder, row.stage_order) << "level " << row.level;
    EXPECT_EQ(stage->LevelThreshold, row.threshold) << "level " << row.level;
  }
}

TEST_F(LevelChoiceTest, LoopedLevelDrawsFromTheStageLabelsWithTheLevelSeed) {
  for (int id = 1; id <= 8; ++id) {
    // The shape is ten times the id, so the shape in the result tells which row was chosen.
    AddLevel(id, id * 10);
  }
  AddStage(1, 1, 1, {5, 6}, 1);
  AddLabelRow(1, {5}, {1, 2, 3});
  AddLabelRow(2, {9}, {4});
  AddLabelRow(3, {6, 5}, {5, 6, 7, 8});
  fixed_.InsertOrAssign(4, GameFixedLevelData{.LevelSets = {}});  // empty: looped
  // Candidates in label order, duplicates kept: label 5 -> rows 1, 3; label 6 -> row 3.
  const std::vector<int> candidates{1, 3, 3};
  for (int level : {1, 2, 3, 4, 5, 10, 999}) {
    // Repeats the loader's draws with one generator, first the row and then the stage id. The
    // order matters, since each draw advances the generator. The upper bound is exclusive:
    // RandomInt(0, 3) gives an index from 0 to 2. Row 3 stands twice among the candidates and so
    // gets two of the three places.
    FixedRandomGadget generator(FixedRandomGadget::GenerateSeedByLevel(level));
    const int row_id = candidates[static_cast<std::size_t>(generator.RandomInt(0, 3))];
    const TypeLabelLevelData& row = labels_.At(row_id);
    const int level_id =
        row.StageIds[static_cast<std::size_t>(generator.RandomInt(0, static_cast<int>(row.StageIds.size())))];
    const FinalLoadedLevelConfig config = Load(level);
    EXPECT_EQ(config.GameLevelCfg.ShapeId, level_id * 10) << "level " << level;
    EXPECT_EQ(config.LoopLevelConfig.Row.Id, row_id);
    EXPECT_EQ(config.LevelDifficulty, LevelHardClass::Hard);
    EXPECT_EQ(Load(level).GameLevelCfg.ShapeId, config.GameLevelCfg.ShapeId) << "asked twice";
  }
}

TEST_F(LevelChoiceTest, UnmatchedLabelsDrawAmongAllRowsAndAMissingDrawnIdTakesTheFirstLevelRow) {
  AddLevel(5, 50);
  AddLevel(6, 60);
  // No label row carries 42, so both rows become candidates. Each leads to level 99, which isn't
  // in the table, and the first level row, id 5 with shape 50, takes its place.
  AddStage(1, 1, 1, {42});
  AddLabelRow(1, {1}, {99});
  AddLabelRow(2, {2}, {99});
  for (int level = 1; level <= 20; ++level) {
    const FinalLoadedLevelConfig config = Load(level);
    EXPECT_EQ(config.GameLevelCfg.ShapeId, 50) << "level " << level;
    EXPECT_TRUE(config.LoopLevelConfig.Row.Id == 1 || config.LoopLevelConfig.Row.Id == 2);
  }
}

TEST_F(LevelChoiceTest, ConfigurationFaultsAreRefusedAtLoadAndStillGiveAPlayableLevel) {
  platform::ScopedLogCapture log;
  AddLevel(5, 50);
  AddLevel(6, 60);
  // Level 404 doesn't exist, so this fixed row is refused and level 1 is treated as looped.
  fixed_.InsertOrAssign(1, GameFixedLevelData{.LevelSets = {404}});
  AddLabelRow(3, {1}, {});
  AddLabelRow(4, {1}, {6});

  // No stages at all: every looped level takes the first level row.
  EXPECT_EQ(Load(1).GameLevelCfg.ShapeId, 50);
  EXPECT_TRUE(log.Contains("GameFixedLevelData row 1"));
  EXPECT_TRUE(log.Contains("GameLevelLoopStage: the table is empty"));
  EXPECT_TRUE(log.Contains("TypeLabelLevelData row 3"));

  // With a stage, a level that draws the row without stage ids takes the next row.
  AddStage(1, 1, 1, {1});
  // Rows 3 and 4 both match label 1. Drawing 4 gives level 6 directly, and drawing the empty row 3
  // moves on to 4, so the shape is 60 whichever is drawn.
  for (int level = 1; level <= 50; ++level) {
    EXPECT_EQ(Load(level).GameLevelCfg.ShapeId, 60) << "level " << level;
  }
}

TEST_F(LevelChoiceTest, ARowWithoutStageIdsMovesNoOtherLevelsDrawAndIsSkippedOnlyWhenDrawn) {
  for (int id = 1; id <= 6; ++id) {
    AddLevel(id, id * 10);
  }
  AddStage(1, 1, 1, {7});
  AddLabelRow(1, {7}, {1, 2});
  AddLabelRow(2, {7}, {});
  AddLabelRow(3, {7}, {3, 4, 5});
  AddLabelRow(4, {7}, {6});
  // The empty row 2 keeps its place among the candidates. If it were removed beforehand, the draw
  // would be over three rows instead of four, and levels that never draw row 2 would change too.
  const std::vector<int> candidates{1, 2, 3, 4};
  int skipped = 0;
  for (int level = 1; level <= 200; ++level) {
    // The draw of the tables as they stand, with the empty row among the candidates.
    FixedRandomGadget generator(FixedRandomGadget::GenerateSeedByLevel(level));
    const auto drawn = static_cast<std::size_t>(generator.RandomInt(0, 4));
    const bool empty_drawn = candidates[drawn] == 2;
    skipped += empty_drawn ? 1 : 0;
    // Index 1 means row 2, which is replaced by the next row, 3, without a second draw of the row.
    // The stage id then comes from the same generator, out of row 3's three ids.
    const TypeLabelLevelData& row = labels_.At(empty_drawn ? 3 : candidates[drawn]);
    const int level_id =
        row.StageIds[static_cast<std::size_t>(generator.RandomInt(0, static_cast<int>(row.StageIds.size())))];
    // A new capture for each level, so a warning can only come from this level's load.
    platform::ScopedLogCapture log;
    const FinalLoadedLevelConfig config = Load(level);
    EXPECT_EQ(config.GameLevelCfg.ShapeId, level_id * 10) << "level " << level;
    EXPECT_EQ(config.LoopLevelConfig.Row.Id, row.Id) << "level " << level;
    EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "drawn TypeLabelLevelData row 2"), empty_drawn)
        << "level " << level;
  }
  // Without a level that draws the empty row, the loop would pass without ever testing the skip.
  EXPECT_GT(skipped, 0) << "some level draws the empty row";
}

class ShippedLevelChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text source has to be set before Initialized, and the tables must be loaded before
    // InitData, which without arguments takes them from ConfigManager.
    ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
    ConfigManager::Initialized();
    LevelConfigLogicLoader::Instance().InitData();
  }
  void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(ShippedLevelChoiceTest, EveryLevelNumberFarPastTheFixedOnesGivesALevelRowOfTheTables) {
  platform::ScopedLogCapture log;
  // The row count serves as the last fixed level number, which holds as long as the fixed rows are
  // numbered from 1 without gaps.
  const auto fixed_count = static_cast<int>(ConfigManager::GameFixedLevelData().size());
  std::set<int> looped_goals;
  for (int level = 1; level <= 100000; ++level) {
    const FinalLoadedLevelConfig config = LevelConfigLogicLoader::Instance().Load(level);
    // ASSERT stops at the first bad level, where EXPECT could print up to 100000 failures.
    ASSERT_GT(config.GameLevelCfg.ShapeId, 0) << "level " << level;
    if (level > fixed_count) {
      ASSERT_FALSE(config.LoopLevelConfig.Row.StageIds.empty()) << "level " << level;
      looped_goals.insert(config.GameLevelCfg.GoalId);
    }
  }
  EXPECT_GE(looped_goals.size(), 5u) << "the loop draws among many levels";
  EXPECT_FALSE(log.Contains("GameLevelData")) << "the shipped tables hold no fault";
}

// The expected values are written out, not computed with the generator as in the tests above. A
// change to the seed, the generator, the order of the draws or the shipped tables can therefore
// show up here even if loader and generator still agree with each other.
TEST_F(ShippedLevelChoiceTest, LoopedLevelsArePinned) {
  // The same numbers must give the same levels on every device and after every refactoring.
  const struct {
    int level, goal_id;
    LevelHardClass difficulty;
  } pinned[] = {{1, 1, LevelHardClass::Normal},       {20, 11, LevelHardClass::BloodyHard},
                {30, 12, LevelHardClass::BloodyHard}, {31, 14, LevelHardClass::Normal},
                {32, 15, LevelHardClass::Normal},     {33, 8, LevelHardClass::Normal},
                {34, 7, LevelHardClass::Hard},        {35, 6, LevelHardClass::BloodyHard},
                {36, 13, LevelHardClass::Normal},     {50, 9, LevelHardClass::BloodyHard},
                {51, 15, LevelHardClass::Normal},     {100, 18, LevelHardClass::Normal},
                {1000, 10, LevelHardClass::Normal},   {99999, 4, LevelHardClass::BloodyHard}};
  for (const auto& pin : pinned) {
    const FinalLoadedLevelConfig config = LevelConfigLogicLoader::Instance().Load(pin.level);
    EXPECT_EQ(config.GameLevelCfg.GoalId, pin.goal_id) << "level " << pin.level;
    EXPECT_EQ(config.LevelDifficulty, pin.difficulty) << "level " << pin.level;
  }
}

}  // namespace
}  // namespace escape
