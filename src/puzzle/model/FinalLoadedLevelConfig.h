#pragma once

#include "framework/LevelConfigRecords.h"

namespace escape {

// The level chosen for play as the model keeps it: the player's level and the level's difficulty for the
// rules, and the level row naming its documents.
struct FinalLoadedLevelConfig {
  int Level = 0;
  int LevelDifficulty = 0;
  GameLevelData GameLevelCfg;
};

}  // namespace escape
