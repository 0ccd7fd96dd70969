/*
 * Finds a shortest walk from a man to the nearest enter tile by spreading breadth-first over the
 * board and following parent links back. The per-tile arrays are kept between calls and told apart
 * by a search number, so they need no clearing.
 */
#include "puzzle/StraightforwardPathSearch.h"

#include <algorithm>

namespace escape::test {

// Stamps start at 0 and the first search uses 1, so nothing counts as closed or as a target
// beforehand.
StraightforwardPathSearch::StraightforwardPathSearch(const EscapeMapData& map_data) : map_data_(map_data) {
  const std::size_t tile_count =
      static_cast<std::size_t>(map_data.MapWidth()) * static_cast<std::size_t>(map_data.MapHeight());
  closed_stamp_.assign(tile_count, 0);
  target_stamp_.assign(tile_count, 0);
  parent_.assign(tile_count, -1);
  queue_.reserve(100);
}

std::optional<std::vector<TileCoord>> StraightforwardPathSearch::GetPath(
    const TileCoord& start, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles) {
  using Node = OptimizedTileCoordDict<EscapeTileData>::Node;
  const auto& tiles = map_data_.TileDict();
  if (!tiles.Contains(start)) {
    return std::nullopt;
  }
  ++search_stamp_;
  for (const auto& enter : enter_tiles) {
    if (tiles.Contains(enter.Coord)) {
      target_stamp_[IndexOf(enter.Coord)] = search_stamp_;
    }
  }
  queue_.clear();
  // The start is queued without a walkability check, so a man can leave a blocked tile. If it is
  // itself a target, the path is that one tile.
  queue_.push_back(&tiles[start]);
  parent_[IndexOf(start)] = static_cast<std::int32_t>(IndexOf(start));

  const Node* found = nullptr;
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const Node* node = queue_[head];
    const std::size_t index = IndexOf(node->Coord());
    // A tile can be queued by several neighbours; only its first turn counts.
    if (closed_stamp_[index] == search_stamp_) {
      continue;
    }
    closed_stamp_[index] = search_stamp_;
    if (target_stamp_[index] == search_stamp_) {
      found = node;
      break;
    }
    for (const Node* next : {node->Left(), node->Right(), node->Top(), node->Bottom()}) {
      if (next == nullptr || next->Value() == nullptr || !next->Value()->WalkEnable()) {
        continue;
      }
      const std::size_t next_index = IndexOf(next->Coord());
      if (closed_stamp_[next_index] != search_stamp_) {
        // A later neighbour overwrites the parent until the tile is closed. From (0,0) to (1,1)
        // with both ways open, (1,0) is queued first but (0,1) writes last, so the path runs
        // through (0,1). The neighbour order therefore decides between equally short paths.
        parent_[next_index] = static_cast<std::int32_t>(index);
        queue_.push_back(next);
      }
    }
  }
  if (found == nullptr) {
    return std::nullopt;
  }
  std::vector<TileCoord> path;
  const std::size_t start_index = IndexOf(start);
  const auto width = static_cast<std::size_t>(tiles.Width());
  for (std::size_t index = IndexOf(found->Coord()); index != start_index;
       index = static_cast<std::size_t>(parent_[index])) {
    // Reverses IndexOf: with width 8, index 19 is (3,2).
    path.emplace_back(static_cast<int>(index % width), static_cast<int>(index / width));
  }
  path.push_back(start);
  std::reverse(path.begin(), path.end());
  return path;
}

std::size_t StraightforwardPathSearch::IndexOf(const TileCoord& coord) const {
  return static_cast<std::size_t>(coord.Y()) * static_cast<std::size_t>(map_data_.MapWidth()) +
         static_cast<std::size_t>(coord.X());
}

}  // namespace escape::test
