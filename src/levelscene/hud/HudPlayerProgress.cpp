/*
 * Reports whether a prop tutorial is running; without a PropGuideManager the answer is false.
 */
#include "levelscene/hud/HudPlayerProgress.h"

#include "levelscene/hud/PropGuideManager.h"

namespace escape {

bool HudPlayerProgress::IsPropGuiding() const {
  const PropGuideManager* guide = PropGuideManager::Instance();
  return guide != nullptr && guide->IsGuiding();
}

}  // namespace escape
