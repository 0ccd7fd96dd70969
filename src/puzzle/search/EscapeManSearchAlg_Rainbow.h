#pragma once

#include <vector>

#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/buff/MapBufsByType.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/ManGroup.h"

namespace escape {

// The men and buffs of the ring of cells around a hole that the Rainbow takes, whatever the men's colour.
class EscapeManSearchAlg_Rainbow {
 public:
  struct RainbowEscapeInfo {
    // One group per colour, in the order the colours were met, four tiles per cell.
    std::vector<ManGroup> ManGroups;
    MapBufsByType MapBufs;

    bool IsEmpty() const { return ManGroups.empty() && MapBufs.Empty(); }
    static RainbowEscapeInfo Empty() { return {}; }
  };

  // buf_manager may be null (a level without buffs). Both must outlive the search.
  EscapeManSearchAlg_Rainbow(const EscapeMapData& map_data, const EscapeBufManager* buf_manager);

  // An idle man on a ring cell is taken when the cell touches the hole or a ring cell holding any man (so the
  // corners only beside a man). A locked hole gives the empty result.
  RainbowEscapeInfo QueryEscape_Rainbow(const EscapeTileContent_NormalHole& hole) const;

 private:
  // The content of the cell at position, when it is a man the Rainbow can take; his colour in color.
  const IEscapeTileContentData* TakeableContent(const TileCoord& position, int& color) const;

  const EscapeMapData& map_data_;
  const EscapeBufManager* buf_manager_;
};

}  // namespace escape
