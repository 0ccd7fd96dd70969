#pragma once

namespace escape {

// What a won level gives the meta features: season pass score by the level's difficulty (Normal 0, Hard 1,
// BloodyHard 2) and coins into the piggy bank. The level flow calls it once per won level.
class LevelWonRewards {
 public:
  static void OnLevelWon(int hard);
};

}  // namespace escape
