#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/search/EscapeNavGrid.h"

namespace escape {

// Routes of men to a hole at tile resolution. One per level; the map must outlive it. The men of one tap
// share one search: a walk out from the hole's enter tiles gives every tile its distance to them, kept while
// no tile changes, and each man's route then follows only the tiles on his shortest routes.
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
  // None when no enter tile can be reached. The path of a breadth-first search over walkable tiles from the
  // start, neighbours left, right, top, bottom, stopping at the first enter tile it closes; a tile's parent
  // is the last neighbour that reached it before it was closed. The start tile is not tested (its man has
  // left it). end is not used.
  std::optional<std::vector<TileCoord>> GetPath(const TileCoord& start, const TileCoord& end,
                                                const std::vector<HoleEnterTile>& hole_enter_tiles);

 private:
  static constexpr std::int32_t kFar = INT32_MAX;

  // Brings the distances to the enter tiles up to the board, walking again only after a change.
  void UpdateDistances(const std::vector<HoleEnterTile>& hole_enter_tiles);
  std::int32_t DistanceOf(std::int32_t index) const {
    return index == EscapeNavGrid::kNone ? kFar : distance_[static_cast<std::size_t>(index)];
  }
  std::vector<TileCoord> PathTo(std::int32_t start, std::int32_t end) const;
  // Starts a new route: every stamp of an earlier one becomes stale.
  void NextRoute();

  const EscapeMapData& map_data_;
  EscapeNavGrid grid_;
  // What the distances were walked for.
  std::vector<TileCoord> distance_targets_;
  EscapeNavGrid::WalkState distance_walk_state_;
  bool has_distances_ = false;
  // Per tile the steps to the nearest enter tile over walkable tiles, or kFar.
  std::vector<std::int32_t> distance_;
  std::uint32_t route_stamp_ = 0;
  std::vector<std::uint32_t> queued_stamp_;
  std::vector<std::int32_t> parent_;
  std::vector<std::int32_t> queue_;
};

}  // namespace escape
