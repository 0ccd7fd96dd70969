#pragma once

#include "puzzle/buff/EscapeScoredBufData.h"
#include "puzzle/model/EscapeMapData.h"

namespace escape {

// Ice: freezes the men under it until its score melts to 0.
class EscapeBufData_Ice final : public EscapeScoredBufData {
 public:
  explicit EscapeBufData_Ice(int id) : EscapeScoredBufData(id) {}
  MapBufType GetBufType() const override { return MapBufType::Ice; }

  // Locks or unlocks every man under the ice (unlocking skips men that are not frozen); a tile holding
  // anything else throws "Error Ice: (x,y) : type=Kind".
  void SetManLocked(EscapeMapData& map, bool locked) const;
  void Enter(EscapeMapData& map) const { SetManLocked(map, true); }
  void Exit(EscapeMapData& map) const { SetManLocked(map, false); }
};

}  // namespace escape
