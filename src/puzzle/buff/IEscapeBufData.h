#pragma once

#include <vector>

#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/TileCoord.h"

namespace escape {

// A buff laid over board tiles.
class IEscapeBufData {
 public:
  virtual ~IEscapeBufData() = default;
  virtual MapBufType GetBufType() const = 0;
  // Sorted by y, then x.
  virtual const std::vector<TileCoord>& Covers() const = 0;
};

}  // namespace escape
