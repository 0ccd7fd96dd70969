/*
 * Converts between tiles and 2 x 2 cells and puts coordinates into row order.
 */
#include "puzzle/model/TileCoordEx.h"

#include <algorithm>

namespace escape {

TileCoord TileCoordEx::Align2(const TileCoord& coord) {
  // (5,3) gives (4,2), yet (-1,0) gives (0,0), not (-2,0).
  return {coord.X() / 2 * 2, coord.Y() / 2 * 2};
}

std::array<TileCoord, 4> TileCoordEx::UnAlign2(const TileCoord& coord) {
  // Does not align coord itself, so it must already be a lower-left tile.
  return {coord, coord.AddX(1), coord.AddY(1), coord.Add(1, 1)};
}

std::array<TileCoord, 4> TileCoordEx::GetNeighbors2(const TileCoord& coord) {
  // No bounds check: (0,0) yields (-2,0) among others.
  return {coord.AddX(-2), coord.AddX(2), coord.AddY(2), coord.AddY(-2)};
}

std::vector<TileCoord> TileCoordEx::SortCoords(const std::vector<TileCoord>& coords) {
  std::vector<TileCoord> sorted = coords;
  std::stable_sort(sorted.begin(), sorted.end(), [](const TileCoord& a, const TileCoord& b) {
    return a.Y() != b.Y() ? a.Y() < b.Y() : a.X() < b.X();
  });
  return sorted;
}

}  // namespace escape
