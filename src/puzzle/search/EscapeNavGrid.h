#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

// The board as the searches walk it: one entry per step x step block of tiles, judged by its lower-left
// tile, in flat arrays indexed x + y * Width(). Each entry remembers the content it last saw on its tile and
// what kind it is, and looks again only when the tile holds another content, so a walk reads no content
// through virtual calls and every change to the board, however made, is seen. A man's state and a barrier's
// height are read live. The map must outlive the grid.
class EscapeNavGrid {
 public:
  static constexpr std::int32_t kNone = -1;

  enum class Kind : std::uint8_t { Free, Man, Barrier, Blocked };

  // What every walkable answer depends on: the tiles' contents (by the count of their changes) and the
  // barriers' heights. Equal states give equal walkable answers.
  struct WalkState {
    std::uint64_t ContentChanges = 0;
    std::vector<bool> BarrierHeights;
    friend bool operator==(const WalkState&, const WalkState&) = default;
  };

  EscapeNavGrid(const EscapeMapData& map_data, int step);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t Size() const { return entries_.size(); }
  // Outside the grid, or a block without its lower-left tile: kNone.
  std::int32_t IndexOf(const TileCoord& block) const;
  TileCoord CoordOf(std::int32_t index) const { return {index % width_, index / width_}; }
  bool HasTile(std::int32_t index) const { return entries_[static_cast<std::size_t>(index)].Tile != nullptr; }
  // The neighbour with a tile in that direction, or kNone.
  std::int32_t Left(std::int32_t index) const;
  std::int32_t Right(std::int32_t index) const;
  std::int32_t Top(std::int32_t index) const;
  std::int32_t Bottom(std::int32_t index) const;

  WalkState CurrentWalkState() const;

  // Free, or a barrier that is down (any barrier when ignore_barrier). Only for an index with a tile.
  bool WalkEnable(std::int32_t index, bool ignore_barrier) const;
  // True, with his colour, when an idle man who is not hidden stands on the tile.
  bool CollectableColor(std::int32_t index, int& color) const;

 private:
  struct Entry {
    const EscapeTileData* Tile = nullptr;
    const IEscapeTileContentData* Seen = nullptr;
    Kind SeenKind = Kind::Free;
  };

  // The entry brought up to the tile's content.
  const Entry& Current(std::int32_t index) const;

  const EscapeMapData& map_data_;
  int width_;
  int height_;
  // The cache behind Current: answers never change with it.
  mutable std::vector<Entry> entries_;
};

}  // namespace escape
