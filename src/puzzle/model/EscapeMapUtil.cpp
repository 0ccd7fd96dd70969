/*
 * Gathers men and entrance tiles from the board for rules that need them as plain ids or
 * coordinates. One query looks at tiles around a start position; the other two go through the
 * map's lists by kind. The casts to concrete types rest on the content type, either tested on the
 * tile or implied by the list asked for.
 */
#include "puzzle/model/EscapeMapUtil.h"

#include <algorithm>

#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {

std::vector<int> EscapeMapUtil::DfsHiddenManGroup_Single2x2(
    const OptimizedTileCoordDict<EscapeTileData>& tile_dict, const TileCoord& start_coord) {
  std::vector<int> ids;
  const EscapeTileData* start_tile = tile_dict.TryGetValue(start_coord);
  if (start_tile == nullptr || start_tile->ContentData() == nullptr) {
    return ids;
  }
  // Filled through the out parameter. The returned flag is not used, so the colour stays 0 if the
  // call leaves it alone.
  int color = 0;
  start_tile->ContentData()->IsCollectableToGoal(color);
  for (const TileCoord& coord : TileCoordEx::UnAlign2(TileCoordEx::Align2(start_coord))) {
    const EscapeTileData* tile = tile_dict.TryGetValue(coord);
    if (tile == nullptr || tile->ContentData() == nullptr ||
        tile->ContentData()->GetContentType() != MapElementType::Man) {
      continue;
    }
    const auto* man = static_cast<const EscapeTileContent_Man*>(tile->ContentData());
    // The start man goes through the same test, so a visible one supplies the colour but is not in
    // the result.
    if (man->IsHidden() && man->ColorId() == color) {
      ids.push_back(man->GetContentId());
    }
  }
  return ids;
}

std::vector<EscapeMapUtil::ColorManIds> EscapeMapUtil::RuntimeGetAllIdleManOnMap_GroupByColor(
    const EscapeMapData& map_data) {
  std::vector<ColorManIds> groups;
  for (const IEscapeTileContentData* content : map_data.GetContentsByType(MapElementType::Man)) {
    const auto* man = static_cast<const EscapeTileContent_Man*>(content);
    if (man->State() != EscapeManState::Idle && man->State() != EscapeManState::BufLocked) {
      continue;
    }
    // Men of colours 3, 1, 3 give two groups: 3 with two ids, then 1 with one. The iterator is
    // taken again from insert because growing the vector can invalidate the old one.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [man](const ColorManIds& entry) { return entry.ColorId == man->ColorId(); });
    if (group == groups.end()) {
      group = groups.insert(groups.end(), ColorManIds{man->ColorId(), {}});
    }
    group->ManIds.push_back(man->GetContentId());
  }
  return groups;
}

std::vector<std::vector<TileCoord>> EscapeMapUtil::RuntimeGetAllEntranceWillPopoutCoords(
    const EscapeMapData& map_data) {
  const auto& entrances = map_data.GetContentsByType(MapElementType::Entrance);
  std::vector<std::vector<TileCoord>> coords;
  coords.reserve(entrances.size());
  for (const IEscapeTileContentData* content : entrances) {
    const auto* entrance = static_cast<const EscapeTileContent_Entrance*>(content);
    // Entrances with an empty queue are left out, so a position in the result need not match the
    // position in the entrance list.
    if (!entrance->Queue().empty()) {
      coords.push_back(entrance->GetWillPopoutCoords());
    }
  }
  return coords;
}

}  // namespace escape
