/*
 * Collects the men joined to one man by flooding from tile to tile over the map's linked nodes,
 * with a growing vector as the queue and one flag per tile. A start tile without a man, or with a
 * hidden one that may not join, gives an empty group.
 */
#include "puzzle/search/EscapeManGroupSearchAlg.h"

#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

ManGroup EscapeManGroupSearchAlg::FindManGroup(const EscapeMapData& map_data, const TileCoord& member_coord,
                                               bool ignore_hidden) {
  using Node = OptimizedTileCoordDict<EscapeTileData>::Node;
  ManGroup group;
  const auto& tiles = map_data.TileDict();
  const EscapeTileData* start_tile = tiles.TryGetValue(member_coord);
  if (start_tile == nullptr || start_tile->ContentData() == nullptr ||
      start_tile->ContentData()->GetContentType() != MapElementType::Man) {
    return group;
  }
  const auto* start_man = static_cast<const EscapeTileContent_Man*>(start_tile->ContentData());
  if (start_man->IsHidden() && !ignore_hidden) {
    return group;
  }
  const int color = start_man->ColorId();

  group.ManList.reserve(32);
  std::vector<bool> visited(static_cast<std::size_t>(tiles.Width()) *
                            static_cast<std::size_t>(tiles.Height()));
  auto visit = [&](const TileCoord& coord) {
    const std::size_t index = static_cast<std::size_t>(coord.Y()) * static_cast<std::size_t>(tiles.Width()) +
                              static_cast<std::size_t>(coord.X());
    const bool first = !visited[index];
    visited[index] = true;
    return first;
  };
  // The start is queued but neither flagged nor listed. With two adjacent men A and B and A as the
  // start, B is listed first, then B's turn finds A unflagged and lists it too; A's second turn
  // adds nothing. Flagging A here would drop it from its own group.
  std::vector<const Node*> queue{&tiles[member_coord]};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const Node* node = queue[head];
    for (const Node* next : {node->Left(), node->Top(), node->Right(), node->Bottom()}) {
      if (next == nullptr || next->Value() == nullptr) {
        continue;
      }
      const IEscapeTileContentData* content = next->Value()->ContentData();
      if (content == nullptr || content->GetContentType() != MapElementType::Man ||
          !content->IsCollectableOnMap(color, ignore_hidden) || !visit(next->Coord())) {
        continue;
      }
      group.ManList.push_back(next->Coord());
      queue.push_back(next);
    }
  }
  return group;
}

}  // namespace escape
