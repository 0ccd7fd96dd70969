#pragma once

namespace escape {

// A won level's coin reward from the win to its payment. The level is raised and the reward falls due in one
// stored step; paying it takes it off the due coins in the same step as the coins reach the bag; a start pays
// what is still due. A killed process therefore neither loses nor doubles a reward.
class VictoryCoinReward {
 public:
  // The level after won_level becomes the player's level, and `LevelCoinsGet` coins fall due.
  static void RaiseLevel(int won_level);
  // Pays count coins (the reward, or the reward doubled by an ad) for the latest won level.
  static void Pay(int count);
  // Pays every coin still due (a reward whose screen never paid it); once.
  static void PayDue();
};

}  // namespace escape
