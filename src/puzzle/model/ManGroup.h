#pragma once

#include <vector>

#include "puzzle/model/TileCoord.h"

namespace escape {

// Men found together by a search. Results handed out hold board tiles, one man each.
struct ManGroup {
  std::vector<TileCoord> ManList;
};

}  // namespace escape
