#pragma once

#include <vector>

#include "puzzle/model/TileCoord.h"

namespace escape {

class EscapeTileContent_Barrier;

// The up-down barriers sharing one group number; they rise and fall together.
struct EscapeBarrierGroupData {
  int GroupId = 0;
  std::vector<EscapeTileContent_Barrier*> Barriers;
  // The tiles the group guards, from the map document.
  std::vector<TileCoord> LockCoords;
  bool IsUp = false;
};

}  // namespace escape
