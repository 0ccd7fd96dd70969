/*
 * Turns the map's tiles into a flat grid that the searches can walk by index. The constructor ties
 * each entry to the tile at its block's lower-left corner, and the neighbour methods step between
 * indices without leaving the grid or landing on a missing tile. Walkability and man queries go
 * through Current, which refreshes an entry's cached content and kind before they are used.
 * CurrentWalkState gives callers a value to compare, so that they can keep results while the board
 * stays the same.
 */
#include "puzzle/search/EscapeNavGrid.h"

#include "puzzle/model/EscapeTileContent_Barrier.h"

namespace escape {

// The division drops a remainder: a map 7 tiles wide with step 2 gives 3 blocks, read at x 0, 2
// and 4.
EscapeNavGrid::EscapeNavGrid(const EscapeMapData& map_data, int step)
    : map_data_(map_data), width_(map_data.MapWidth() / step), height_(map_data.MapHeight() / step) {
  entries_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      entries_[static_cast<std::size_t>(y * width_ + x)].Tile =
          map_data.TileDict().TryGetValue({x * step, y * step});
    }
  }
  // The board as loaded, read here rather than by the first tap.
  for (std::int32_t index = 0; index < static_cast<std::int32_t>(entries_.size()); ++index) {
    // Current dereferences the entry's tile, so blocks without one must be skipped.
    if (HasTile(index)) {
      Current(index);
    }
  }
}

EscapeNavGrid::WalkState EscapeNavGrid::CurrentWalkState() const {
  WalkState state;
  state.ContentChanges = EscapeTileData::ContentChangeCount();
  state.BarrierHeights.reserve(map_data_.EscapeBarrierGroupDict().size());
  for (const auto& group : map_data_.EscapeBarrierGroupDict()) {
    state.BarrierHeights.push_back(group->IsUp);
  }
  return state;
}

std::int32_t EscapeNavGrid::IndexOf(const TileCoord& block) const {
  // Both axes are checked before the index is formed. With width 5, the block (5, 0) would
  // otherwise become index 5, which is (0, 1).
  if (block.X() < 0 || block.X() >= width_ || block.Y() < 0 || block.Y() >= height_) {
    return kNone;
  }
  const std::int32_t index = block.Y() * width_ + block.X();
  return HasTile(index) ? index : kNone;
}

// The column test stops a wrap into the row below: with width 5, index 5 is (0, 1), and index 4 is
// (4, 0), no neighbour of it.
std::int32_t EscapeNavGrid::Left(std::int32_t index) const {
  return index % width_ > 0 && HasTile(index - 1) ? index - 1 : kNone;
}

std::int32_t EscapeNavGrid::Right(std::int32_t index) const {
  return index % width_ + 1 < width_ && HasTile(index + 1) ? index + 1 : kNone;
}

// Up is one row further in the array. With width 5 and height 4, index 17 is in row 3, so 17 / 5 +
// 1 = 4 fails the test before index 22 is read from 20 entries.
std::int32_t EscapeNavGrid::Top(std::int32_t index) const {
  return index / width_ + 1 < height_ && HasTile(index + width_) ? index + width_ : kNone;
}

std::int32_t EscapeNavGrid::Bottom(std::int32_t index) const {
  return index >= width_ && HasTile(index - width_) ? index - width_ : kNone;
}

bool EscapeNavGrid::WalkEnable(std::int32_t index, bool ignore_barrier) const {
  const Entry& entry = Current(index);
  switch (entry.SeenKind) {
    case Kind::Free:
      return true;
    case Kind::Barrier:
      // The cast relies on SeenKind having been set from this same content by Current.
      return ignore_barrier || !static_cast<const EscapeTileContent_Barrier*>(entry.Seen)->IsUp();
    case Kind::Man:
    case Kind::Blocked:
      break;
  }
  return false;
}

bool EscapeNavGrid::CollectableColor(std::int32_t index, int& color) const {
  const Entry& entry = Current(index);
  if (entry.SeenKind != Kind::Man) {
    return false;
  }
  const auto* man = static_cast<const EscapeTileContent_Man*>(entry.Seen);
  // Written for every man, also when the result is false, so a caller may use color only after
  // true.
  color = man->ColorId();
  return man->State() == EscapeManState::Idle && !man->IsHidden();
}

const EscapeNavGrid::Entry& EscapeNavGrid::Current(std::int32_t index) const {
  Entry& entry = entries_[static_cast<std::size_t>(index)];
  const IEscapeTileContentData* content = entry.Tile->ContentData();
  // A new entry has a null Seen and kind Free, which already agree, so an empty tile needs no
  // update.
  if (content != entry.Seen) {
    entry.Seen = content;
    if (content == nullptr) {
      entry.SeenKind = Kind::Free;
    } else if (content->GetContentType() == MapElementType::Man) {
      entry.SeenKind = Kind::Man;
    } else if (content->GetContentType() == MapElementType::UpDownBarrier) {
      entry.SeenKind = Kind::Barrier;
    } else {
      entry.SeenKind = Kind::Blocked;
    }
  }
  return entry;
}

}  // namespace escape
