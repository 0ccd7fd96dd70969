/*
 * Loads the player's record, then clamps the level just read: a stored 0 becomes 1.
 */
#include "playerdata/GameUser.h"

#include "playerdata/DBStoredRange.h"

namespace escape {

void GameUser::ReadLocalData() {
  IGameUser::ReadLocalData();
  const int level = DBStoredRange::Clamp(level_.Key(), Level(), 1, kLevelCeiling);
  if (level != Level()) {
    level_.Unsaved() = level;
  }
}

}  // namespace escape
