#pragma once

#include <string>

namespace escape {

// The level chosen for play, as the model keeps it: the player's level and the difficulty for the rules, and
// the level row's references to its documents.
struct FinalLoadedLevelConfig {
  int Level = 0;
  int LevelDifficulty = 0;
  int ShapeId = 0;
  int GoalId = 0;
  std::string StationName;
};

}  // namespace escape
