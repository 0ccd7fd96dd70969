/*
 * Picks the men a Rainbow takes for one hole without walking the board. It reduces the hole's
 * covers to 2 x 2 blocks, lays a ring of blocks around them, keeps the ring blocks with a takeable
 * man and a fitting neighbour, and returns their tiles as one group per colour together with the
 * bufs on the ring. A locked hole or one without covers gives the empty result.
 */
#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"

#include <algorithm>

#include "puzzle/model/TileCoordEx.h"

namespace escape {

namespace {

bool Contains(const std::vector<TileCoord>& coords, const TileCoord& coord) {
  return std::find(coords.begin(), coords.end(), coord) != coords.end();
}

struct ColorCells {
  int ColorId;
  std::vector<TileCoord> Positions;
};

}  // namespace

EscapeManSearchAlg_Rainbow::EscapeManSearchAlg_Rainbow(const EscapeMapData& map_data,
                                                       const EscapeBufManager* buf_manager)
    : map_data_(map_data), buf_manager_(buf_manager) {}

// Gives null for a missing tile, an empty one, or content that is detached or not collectable;
// color may be relied on only when the result is not null.
const IEscapeTileContentData* EscapeManSearchAlg_Rainbow::TakeableContent(const TileCoord& position,
                                                                          int& color) const {
  const EscapeTileData* tile = map_data_.TileDict().TryGetValue(position);
  const IEscapeTileContentData* content = tile != nullptr ? tile->ContentData() : nullptr;
  if (content == nullptr || !content->IsAttachedToMap() || !content->IsCollectableToGoal(color)) {
    return nullptr;
  }
  return content;
}

EscapeManSearchAlg_Rainbow::RainbowEscapeInfo EscapeManSearchAlg_Rainbow::QueryEscape_Rainbow(
    const EscapeTileContent_NormalHole& hole) const {
  if (hole.IsLocked() || hole.Covers().empty()) {
    return RainbowEscapeInfo::Empty();
  }
  std::vector<TileCoord> hole_cells;
  for (const TileCoord& cover : hole.Covers()) {
    const TileCoord cell = TileCoordEx::Align2(cover);
    if (!Contains(hole_cells, cell)) {
      hole_cells.push_back(cell);
    }
  }
  const auto [min_x, max_x] =
      std::minmax_element(hole_cells.begin(), hole_cells.end(),
                          [](const TileCoord& a, const TileCoord& b) { return a.X() < b.X(); });
  const auto [min_y, max_y] =
      std::minmax_element(hole_cells.begin(), hole_cells.end(),
                          [](const TileCoord& a, const TileCoord& b) { return a.Y() < b.Y(); });
  std::vector<TileCoord> ring;
  // Two tiles are one block, so the box around the hole grows by a block on each side. For a hole
  // on the single block (4, 4), x and y run from 2 to 6 and align to 2, 4 and 6, which leaves 8
  // ring blocks. Blocks inside the box that the hole does not cover join the ring too.
  for (int x = min_x->X() - 2; x <= max_x->X() + 2; ++x) {
    for (int y = min_y->Y() - 2; y <= max_y->Y() + 2; ++y) {
      const TileCoord position = TileCoordEx::Align2({x, y});
      if (!Contains(hole_cells, position) && !Contains(ring, position)) {
        ring.push_back(position);
      }
    }
  }

  const auto& tiles = map_data_.TileDict();
  auto holds_any_man = [&](const TileCoord& position) {
    const EscapeTileData* tile = tiles.TryGetValue(position);
    return tile != nullptr && tile->ContentData() != nullptr &&
           tile->ContentData()->GetContentType() == MapElementType::Man;
  };
  std::vector<ColorCells> by_color;
  for (const TileCoord& position : ring) {
    int color = 0;
    if (TakeableContent(position, color) == nullptr) {
      continue;
    }
    const auto neighbours = TileCoordEx::GetNeighbors2(position);
    // A block qualifies beside the hole, or beside a ring block whose man may be of another colour
    // and need not be takeable himself. One step is enough; the chain is not followed back to the
    // hole.
    const bool qualifies = std::any_of(neighbours.begin(), neighbours.end(), [&](const TileCoord& next) {
      return Contains(hole_cells, next) || (Contains(ring, next) && holds_any_man(next));
    });
    if (!qualifies) {
      continue;
    }
    // The linear search keeps the colours in the order the ring first meets them, which becomes
    // the order of ManGroups.
    auto entry = std::find_if(by_color.begin(), by_color.end(),
                              [color](const ColorCells& cells) { return cells.ColorId == color; });
    if (entry == by_color.end()) {
      entry = by_color.insert(by_color.end(), ColorCells{color, {}});
    }
    entry->Positions.push_back(position);
  }

  RainbowEscapeInfo info;
  for (const ColorCells& cells : by_color) {
    ManGroup& group = info.ManGroups.emplace_back();
    for (const TileCoord& position : cells.Positions) {
      // A tile of the block without a takeable man of the cell's colour (a broken block) stays behind.
      for (const TileCoord& tile : TileCoordEx::UnAlign2(position)) {
        int color = 0;
        if (TakeableContent(tile, color) != nullptr && color == cells.ColorId) {
          group.ManList.push_back(tile);
        }
      }
    }
  }
  // The whole ring is asked, including blocks that gave no men, so bufs can come back even when
  // ManGroups is empty. Without a manager MapBufs stays as constructed.
  if (buf_manager_ != nullptr) {
    info.MapBufs = buf_manager_->TryGetBufOnCoords(ring);
  }
  return info;
}

}  // namespace escape
