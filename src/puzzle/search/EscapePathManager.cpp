#include "puzzle/search/EscapePathManager.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace escape {

using platform::Log;

namespace {

constexpr EscapeVector3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr EscapeVector3 kRight{1.0f, 0.0f, 0.0f};
constexpr EscapeVector3 kBottom{0.0f, -1.0f, 0.0f};
constexpr EscapeVector3 kTop{0.0f, 1.0f, 0.0f};

}  // namespace

EscapePathManager::EscapePathManager(const EscapeMapData& map_data) : map_data_(map_data) {
  const std::size_t tile_count =
      static_cast<std::size_t>(map_data.MapWidth()) * static_cast<std::size_t>(map_data.MapHeight());
  closed_stamp_.assign(tile_count, 0);
  target_stamp_.assign(tile_count, 0);
  parent_.assign(tile_count, -1);
  queue_.reserve(100);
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
    auto path = GetPath(man_coord, hole != nullptr ? hole->Cover() : man_coord, *hole_enter_tiles);
    if (path) {
      return {std::move(*path), true};
    }
  }
  return {{man_coord}, false};
}

std::optional<std::vector<TileCoord>> EscapePathManager::GetPath(
    const TileCoord& start, const TileCoord&, const std::vector<HoleEnterTile>& hole_enter_tiles) {
  using Node = OptimizedTileCoordDict<EscapeTileData>::Node;
  const auto& tiles = map_data_.TileDict();
  if (!tiles.Contains(start)) {
    return std::nullopt;
  }
  NextSearch();
  for (const HoleEnterTile& enter : hole_enter_tiles) {
    if (tiles.Contains(enter.Coord)) {
      target_stamp_[IndexOf(enter.Coord)] = search_stamp_;
    }
  }
  queue_.clear();
  queue_.push_back(&tiles[start]);
  parent_[IndexOf(start)] = static_cast<std::int32_t>(IndexOf(start));

  const Node* found = nullptr;
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const Node* node = queue_[head];
    const std::size_t index = IndexOf(node->Coord());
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
    path.emplace_back(static_cast<int>(index % width), static_cast<int>(index / width));
  }
  path.push_back(start);
  std::reverse(path.begin(), path.end());
  return path;
}

std::size_t EscapePathManager::IndexOf(const TileCoord& coord) const {
  return static_cast<std::size_t>(coord.Y()) * static_cast<std::size_t>(map_data_.MapWidth()) +
         static_cast<std::size_t>(coord.X());
}

void EscapePathManager::NextSearch() {
  if (++search_stamp_ == 0) {
    std::fill(closed_stamp_.begin(), closed_stamp_.end(), 0u);
    std::fill(target_stamp_.begin(), target_stamp_.end(), 0u);
    search_stamp_ = 1;
  }
}

}  // namespace escape
