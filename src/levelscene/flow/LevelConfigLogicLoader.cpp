/*
 * Turns a level number into a filled level config. Load first tries a usable row of the fixed
 * table; otherwise it asks the LevelLoopManager for a stage, a label row and an index, and takes
 * the difficulty from the stage and the level id from the row. The first row of the level table
 * stands in when no id can be resolved.
 */
#include "levelscene/flow/LevelConfigLogicLoader.h"

#include "platform/core/Log.h"

namespace escape {
namespace {

template <typename Row>
LevelHardClass DifficultyOf(const Row& row) {
  // Tested first, so a row with both flags set is Hard.
  if (row.is_difficult == 1) {
    return LevelHardClass::Hard;
  }
  if (row.is_superdifficult == 1) {
    return LevelHardClass::BloodyHard;
  }
  return LevelHardClass::Normal;
}

GameLevelData FirstLevelRow(const OrderedIntMap<GameLevelData>& levels) {
  return levels.empty() ? GameLevelData{} : levels.front().second;
}

}  // namespace

void LevelConfigLogicLoader::InitData() {
  InitData(LevelChoiceTables::FromConfig());
}

void LevelConfigLogicLoader::InitData(LevelChoiceTables tables) {
  loop_manager_ = std::make_unique<LevelLoopManager>(tables);
}

FinalLoadedLevelConfig LevelConfigLogicLoader::Load(int level) {
  if (!loop_manager_) {
    InitData();
  }
  const LevelChoiceTables& tables = loop_manager_->Tables();
  FinalLoadedLevelConfig config;
  config.Level = level;
  const GameFixedLevelData* fixed = tables.Fixed.Find(level);
  if (fixed != nullptr && !fixed->LevelSets.empty() && !loop_manager_->IsRefusedFixedRow(level)) {
    // The id was found in the level table when the indexes were built; rows where it was missing
    // are refused above and looped instead.
    config.GameLevelCfg = tables.Levels.At(fixed->LevelSets.front());
    config.LevelDifficulty = DifficultyOf(*fixed);
    return config;
  }
  const LevelLoopManager::LoopConfig loop = loop_manager_->GetLoopConfig(level);
  config.GameLevelCfg = FirstLevelRow(tables.Levels);
  if (loop.Stage != nullptr) {
    config.LevelDifficulty = DifficultyOf(*loop.Stage);
    config.LoopLevelConfig.Stage = *loop.Stage;
  }
  if (loop.Row != nullptr) {
    config.LoopLevelConfig.Row = *loop.Row;
    // The index was drawn for this same row, so it lies within its StageIds.
    const int level_id = loop.Row->StageIds[static_cast<std::size_t>(loop.StageIndex)];
    if (const GameLevelData* row = tables.Levels.Find(level_id)) {
      config.GameLevelCfg = *row;
    } else {
      platform::Log::Warning("TypeLabelLevelData row ", loop.Row->Id, ": level id ", level_id,
                             " is not in GameLevelData; level ", level, " takes the first row");
    }
  }
  return config;
}

}  // namespace escape
