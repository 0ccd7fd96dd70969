/*
 * Finds where men can enter a hole and the shortest route of each man to one of those tiles.
 * GetHoleEnterTiles supplies the targets, and ManToHole passes them to GetPath. GetPath first has
 * UpdateDistances measure the board outward from the targets, then walks from the man through
 * tiles whose distance falls by one each step, and PathTo reads the route back through the
 * parents. Both walks use the same queue_, so the distance walk must be finished before the route
 * walk begins.
 */
#include "puzzle/search/EscapePathManager.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace escape {

using platform::Log;

namespace {

// Directions point from the hole outward to the enter tile, with y growing upward as in the grid.
constexpr EscapeVector3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr EscapeVector3 kRight{1.0f, 0.0f, 0.0f};
constexpr EscapeVector3 kBottom{0.0f, -1.0f, 0.0f};
constexpr EscapeVector3 kTop{0.0f, 1.0f, 0.0f};

}  // namespace

// With step 1 a block is a tile, so tile coordinates and grid coordinates are the same. A walk
// queues a tile at most once, so the reserved queue never has to grow.
EscapePathManager::EscapePathManager(const EscapeMapData& map_data)
    : map_data_(map_data), grid_(map_data, 1) {
  distance_.assign(grid_.Size(), kFar);
  queued_stamp_.assign(grid_.Size(), 0);
  parent_.assign(grid_.Size(), EscapeNavGrid::kNone);
  queue_.reserve(grid_.Size());
}

std::vector<EscapePathManager::HoleEnterTile> EscapePathManager::GetHoleEnterTiles(int hole_id) const {
  std::vector<HoleEnterTile> enter_tiles;
  enter_tiles.reserve(8);
  const IEscapeTileContentData* hole = map_data_.FindContent(hole_id);
  if (hole == nullptr || hole->Covers().empty()) {
    Log::Warning("enter tiles: no content with id ", hole_id);
    return enter_tiles;
  }
  const auto& covers = hole->Covers();
  // The four results are iterators into covers and mark the hole's bounding box.
  const auto [min_x, max_x] = std::minmax_element(
      covers.begin(), covers.end(), [](const TileCoord& a, const TileCoord& b) { return a.X() < b.X(); });
  const auto [min_y, max_y] = std::minmax_element(
      covers.begin(), covers.end(), [](const TileCoord& a, const TileCoord& b) { return a.Y() < b.Y(); });
  auto try_add = [&](const TileCoord& coord, const EscapeVector3& direction) {
    const EscapeTileData* tile = map_data_.TileDict().TryGetValue(coord);
    if (tile != nullptr && tile->WalkEnable()) {
      enter_tiles.push_back({coord, direction});
    }
  };
  // A corner cover can add two tiles. For a 2 x 2 hole from (3, 3) to (4, 4), the cover (3, 3)
  // tries (2, 3) and then (3, 2), and the whole hole gives at most eight. Diagonal neighbours such
  // as (2, 2) are never tried. The order matters to callers that compare lists, as UpdateDistances
  // does.
  for (const TileCoord& cover : covers) {
    if (cover.X() == min_x->X()) {
      try_add({min_x->X() - 1, cover.Y()}, kLeft);
    }
    if (cover.X() == max_x->X()) {
      try_add({max_x->X() + 1, cover.Y()}, kRight);
    }
    if (cover.Y() == min_y->Y()) {
      try_add({cover.X(), min_y->Y() - 1}, kBottom);
    }
    if (cover.Y() == max_y->Y()) {
      try_add({cover.X(), max_y->Y() + 1}, kTop);
    }
  }
  return enter_tiles;
}

EscapePathManager::ManToHoleResult EscapePathManager::ManToHole(
    const TileCoord& man_coord, int hole_id, const std::vector<HoleEnterTile>* hole_enter_tiles) {
  if (hole_enter_tiles != nullptr && !hole_enter_tiles->empty()) {
    const IEscapeTileContentData* hole = map_data_.FindContent(hole_id);
    // The hole's cover only fills the parameter that GetPath ignores, so an unknown hole does not
    // stop the search.
    auto path = GetPath(man_coord, hole != nullptr ? hole->Cover() : man_coord, *hole_enter_tiles);
    if (path) {
      return {std::move(*path), true};
    }
  }
  return {{man_coord}, false};
}

std::optional<std::vector<TileCoord>> EscapePathManager::GetPath(
    const TileCoord& start, const TileCoord&, const std::vector<HoleEnterTile>& hole_enter_tiles) {
  if (!map_data_.TileDict().Contains(start)) {
    return std::nullopt;
  }
  // A man already on an enter tile has a route of that one tile, and no distances are needed.
  for (const HoleEnterTile& enter : hole_enter_tiles) {
    if (enter.Coord == start) {
      return std::vector<TileCoord>{start};
    }
  }
  UpdateDistances(hole_enter_tiles);
  // The start may lack a tile of its own; its neighbours are found by position.
  const std::int32_t start_index = start.Y() * grid_.Width() + start.X();
  std::int32_t nearest = kFar;
  // The neighbours are asked rather than the start, whose own distance is kFar when it is not
  // walkable. If they hold 2 and kFar, nearest is 2 and the route has four tiles: the start, then
  // those at distances 2, 1 and 0.
  for (const std::int32_t next : {grid_.Left(start_index), grid_.Right(start_index), grid_.Top(start_index),
                                  grid_.Bottom(start_index)}) {
    nearest = std::min(nearest, DistanceOf(next));
  }
  if (nearest == kFar) {
    return std::nullopt;
  }

  // The full search's closing order among the tiles of the start's shortest routes depends on those tiles
  // alone, so walking only them, in the same neighbour order and with the same parent rule, closes the same
  // enter tile first and gives each tile the same parent.
  NextRoute();
  queue_.clear();
  queue_.push_back(start_index);
  queued_stamp_[static_cast<std::size_t>(start_index)] = route_stamp_;
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const std::int32_t tile = queue_[head];
    // The start looks for neighbours at nearest, and every later tile for neighbours one step
    // closer. The start is never entered again, because the distances only fall from there.
    const std::int32_t step_distance = tile == start_index ? nearest : DistanceOf(tile) - 1;
    if (tile != start_index && DistanceOf(tile) == 0) {
      return PathTo(start_index, tile);
    }
    for (const std::int32_t next :
         {grid_.Left(tile), grid_.Right(tile), grid_.Top(tile), grid_.Bottom(tile)}) {
      // This also rejects kNone, whose distance is kFar, before next is used as an array index:
      // step_distance is always below kFar here.
      if (DistanceOf(next) != step_distance) {
        continue;
      }
      // The parent is set even for a tile already queued, so the last neighbour to reach it wins.
      // From (0, 0) to a sole enter tile (1, 1) on open ground, (1, 0) reaches it first and (0, 1)
      // second, so the route goes through (0, 1). All tiles that can be its parent are one step
      // further out and leave the queue before it does.
      parent_[static_cast<std::size_t>(next)] = tile;
      if (queued_stamp_[static_cast<std::size_t>(next)] != route_stamp_) {
        queued_stamp_[static_cast<std::size_t>(next)] = route_stamp_;
        queue_.push_back(next);
      }
    }
  }
  return std::nullopt;
}

void EscapePathManager::UpdateDistances(const std::vector<HoleEnterTile>& hole_enter_tiles) {
  EscapeNavGrid::WalkState walk_state = grid_.CurrentWalkState();
  // Length and order must both match; the same tiles in another order cause a new walk.
  const bool same_targets = std::equal(
      hole_enter_tiles.begin(), hole_enter_tiles.end(), distance_targets_.begin(), distance_targets_.end(),
      [](const HoleEnterTile& enter, const TileCoord& target) { return enter.Coord == target; });
  // The flag makes the very first call walk, since an empty target list would equal the initial
  // distance_targets_.
  if (has_distances_ && same_targets && distance_walk_state_ == walk_state) {
    return;
  }
  has_distances_ = true;
  distance_walk_state_ = std::move(walk_state);
  distance_targets_.clear();
  std::fill(distance_.begin(), distance_.end(), kFar);
  queue_.clear();
  for (const HoleEnterTile& enter : hole_enter_tiles) {
    distance_targets_.push_back(enter.Coord);
    // Only a walkable enter tile can be reached from another tile.
    const std::int32_t index = grid_.IndexOf(enter.Coord);
    // An enter tile listed twice, as a corner shared by two sides could be, is seeded once. It is
    // still recorded twice in the targets, so that the next comparison matches.
    if (index != EscapeNavGrid::kNone && grid_.WalkEnable(index, false) &&
        distance_[static_cast<std::size_t>(index)] == kFar) {
      distance_[static_cast<std::size_t>(index)] = 0;
      queue_.push_back(index);
    }
  }
  // All targets start at 0 in one queue, so each tile gets the distance to its nearest one: in a
  // corridor entered at x 0, the tiles at x 1 and 2 get 1 and 2. Only tiles with a finite distance
  // are queued, so adding 1 never overflows kFar.
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const std::int32_t tile = queue_[head];
    const std::int32_t next_distance = distance_[static_cast<std::size_t>(tile)] + 1;
    for (const std::int32_t next :
         {grid_.Left(tile), grid_.Right(tile), grid_.Top(tile), grid_.Bottom(tile)}) {
      if (next != EscapeNavGrid::kNone && distance_[static_cast<std::size_t>(next)] == kFar &&
          grid_.WalkEnable(next, false)) {
        distance_[static_cast<std::size_t>(next)] = next_distance;
        queue_.push_back(next);
      }
    }
  }
}

// The end must have been reached by the latest route. Parents are not cleared between routes, and
// those of other tiles may be left from an earlier man.
std::vector<TileCoord> EscapePathManager::PathTo(std::int32_t start, std::int32_t end) const {
  std::vector<TileCoord> path;
  for (std::int32_t tile = end; tile != start; tile = parent_[static_cast<std::size_t>(tile)]) {
    path.push_back(grid_.CoordOf(tile));
  }
  path.push_back(grid_.CoordOf(start));
  std::reverse(path.begin(), path.end());
  return path;
}

void EscapePathManager::NextRoute() {
  // Stamp 0 means never queued. When the counter wraps to 0, all stamps are wiped and it restarts
  // at 1; otherwise tiles stamped long ago would pass as queued in a new route.
  if (++route_stamp_ == 0) {
    std::fill(queued_stamp_.begin(), queued_stamp_.end(), 0u);
    route_stamp_ = 1;
  }
}

}  // namespace escape
