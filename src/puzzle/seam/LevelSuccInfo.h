#pragma once

namespace escape {

// What the victory screen is told of a won level: the player's level before it is raised, and its difficulty.
struct LevelSuccInfo {
  int Level = 0;
  int LevelDifficulty = 0;
};

}  // namespace escape
