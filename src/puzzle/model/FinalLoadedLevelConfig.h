#pragma once

#include "framework/LevelConfigRecords.h"

namespace escape {

enum class LevelHardClass { Normal = 0, Hard = 1, BloodyHard = 2 };

// The label row and loop stage a looped level was drawn from; both empty for a fixed level.
struct LoopLevelConfig {
  TypeLabelLevelData Row;
  GameLevelLoopStage Stage;
};

// The level chosen for play: the player's level, its difficulty, the level row naming its documents and,
// for a looped level, where it was drawn from.
struct FinalLoadedLevelConfig {
  int Level = 0;
  LevelHardClass LevelDifficulty = LevelHardClass::Normal;
  GameLevelData GameLevelCfg;
  escape::LoopLevelConfig LoopLevelConfig;
};

}  // namespace escape
