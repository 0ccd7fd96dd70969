#pragma once

#include <array>
#include <vector>

#include "puzzle/model/TileCoord.h"

namespace escape {

// Helpers for the 2 x 2 man cells the searches run on.
class TileCoordEx {
 public:
  // Lower-left tile of the cell holding coord (division truncates toward zero).
  static TileCoord Align2(const TileCoord& coord);
  // The cell's four tiles: coord, right, top, top-right.
  static std::array<TileCoord, 4> UnAlign2(const TileCoord& coord);
  // Lower-left tiles of the neighbouring cells: left, right, top, bottom.
  static std::array<TileCoord, 4> GetNeighbors2(const TileCoord& coord);
  // A new list ordered by y, then x.
  static std::vector<TileCoord> SortCoords(const std::vector<TileCoord>& coords);
};

}  // namespace escape
