#pragma once

#include <optional>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape::test {

// The man-to-hole path search as first written: one breadth-first search over the board's tiles per man,
// reading every tile's content and queueing tiles again. The yardstick of the optimised paths in tests and
// benchmarks.
class StraightforwardPathSearch {
 public:
  explicit StraightforwardPathSearch(const EscapeMapData& map_data);

  std::optional<std::vector<TileCoord>> GetPath(
      const TileCoord& start, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles);

 private:
  std::size_t IndexOf(const TileCoord& coord) const;

  const EscapeMapData& map_data_;
  std::uint32_t search_stamp_ = 0;
  std::vector<std::uint32_t> closed_stamp_;
  std::vector<std::uint32_t> target_stamp_;
  std::vector<std::int32_t> parent_;
  std::vector<const OptimizedTileCoordDict<EscapeTileData>::Node*> queue_;
};

}  // namespace escape::test
