#pragma once

#include <vector>

#include "puzzle/model/EscapeMapData.h"

namespace escape {

// Read-only board queries shared by several rule services.
class EscapeMapUtil {
 public:
  struct ColorManIds {
    int ColorId = 0;
    std::vector<int> ManIds;
  };

  // Ids of the hidden men of the start man's colour inside the start tile's 2 x 2 block, in the order
  // lower-left, lower-right, upper-left, upper-right. Empty when the start tile holds nothing.
  static std::vector<int> DfsHiddenManGroup_Single2x2(const OptimizedTileCoordDict<EscapeTileData>& tile_dict,
                                                      const TileCoord& start_coord);
  // Men standing on the board (Idle or frozen, hidden included) by colour, colours in the order first met.
  static std::vector<ColorManIds> RuntimeGetAllIdleManOnMap_GroupByColor(const EscapeMapData& map_data);
  // For every entrance with rounds still queued, the tiles its next men will appear on.
  static std::vector<std::vector<TileCoord>> RuntimeGetAllEntranceWillPopoutCoords(
      const EscapeMapData& map_data);
};

}  // namespace escape
