#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeMapDefine.h"

namespace escape {

// Routes of men to a hole at tile resolution. One per level; it keeps only reusable search buffers, and every
// call reads the board as it is at that moment. The map must outlive it.
class EscapePathManager {
 public:
  // A walkable tile touching one side of a hole, with that side as a unit vector (left (-1,0,0), right
  // (1,0,0), bottom (0,-1,0), top (0,1,0)).
  struct HoleEnterTile {
    TileCoord Coord;
    EscapeVector3 Direction;
  };

  // A man's route: the tiles from his own to an enter tile. A man who cannot reach the hole gets his own tile
  // alone with HasPath false, so that his run still ends (he jumps from where he stands).
  struct ManToHoleResult {
    std::vector<TileCoord> Path;
    bool HasPath = false;
  };

  explicit EscapePathManager(const EscapeMapData& map_data);

  // For each cover tile in cover order: its left, right, bottom and top outside neighbour where the tile lies
  // on that edge of the hole and the neighbour is walkable. Empty for an unknown id (logged).
  std::vector<HoleEnterTile> GetHoleEnterTiles(int hole_id) const;
  // A shortest path from the man's tile to the nearest enter tile, both included. Without enter tiles, or
  // when none can be reached, the man's tile alone.
  ManToHoleResult ManToHole(const TileCoord& man_coord, int hole_id,
                            const std::vector<HoleEnterTile>* hole_enter_tiles);
  // None when no enter tile can be reached. Breadth-first over walkable tiles, neighbours left, right, top,
  // bottom; a tile's parent is the last neighbour that reached it before it was closed. The start tile is not
  // tested (its man has left it). end is not used.
  std::optional<std::vector<TileCoord>> GetPath(const TileCoord& start, const TileCoord& end,
                                                const std::vector<HoleEnterTile>& hole_enter_tiles);

 private:
  std::size_t IndexOf(const TileCoord& coord) const;
  // Starts a new search: every stamp of an earlier one becomes stale.
  void NextSearch();

  const EscapeMapData& map_data_;
  std::uint32_t search_stamp_ = 0;
  std::vector<std::uint32_t> closed_stamp_;
  std::vector<std::uint32_t> target_stamp_;
  std::vector<std::int32_t> parent_;
  std::vector<const OptimizedTileCoordDict<EscapeTileData>::Node*> queue_;
};

}  // namespace escape
