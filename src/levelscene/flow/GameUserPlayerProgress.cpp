/*
 * Forwards the level to and from the stored user record without keeping a copy, and reports a prop
 * tutorial only while its manager exists and is guiding.
 */
#include "levelscene/flow/GameUserPlayerProgress.h"

#include "levelscene/hud/PropGuideManager.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

int GameUserPlayerProgress::Level() const {
  return DB::GameUser().Level();
}

void GameUserPlayerProgress::SetLevel(int level) {
  DB::GameUser().SetLevel(level);
}

bool GameUserPlayerProgress::IsPropGuiding() const {
  const PropGuideManager* guide = PropGuideManager::Instance();
  return guide != nullptr && guide->IsGuiding();
}

}  // namespace escape
