#pragma once

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/ManGroup.h"

namespace escape {

// The connected group of idle men of one colour around one man, at tile resolution.
class EscapeManGroupSearchAlg {
 public:
  // Breadth-first from memberCoord over the left, top, right and bottom neighbours. The start tile belongs to
  // the group only when a neighbour leads back to it, so a man without a same-coloured idle neighbour gives
  // an empty group. Hidden men join only with ignore_hidden.
  static ManGroup FindManGroup(const EscapeMapData& map_data, const TileCoord& member_coord,
                               bool ignore_hidden);
};

}  // namespace escape
