#pragma once

#include "puzzle/model/EscapeTileContentBase.h"

namespace escape {

// A 2 x 2 wood block; also the wood that replaces a man-wood block.
class EscapeTileContent_Wood final : public EscapeTileContentBase {
 public:
  explicit EscapeTileContent_Wood(int id) : EscapeTileContentBase(id, MapElementType::Wood) {}
  void Init(std::vector<TileCoord> covers) { SetCovers(std::move(covers)); }
};

}  // namespace escape
