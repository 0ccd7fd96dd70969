/*
 * Sets or clears the Ice lock on the men standing on the buff's covered tiles, passing over covers
 * that have no tile or no content.
 */
#include "puzzle/EscapeBufData_Ice.h"

#include <string>

#include "puzzle/EscapeTileContent_Man.h"
#include "puzzle/PuzzleError.h"

namespace escape {

void EscapeBufData_Ice::SetManLocked(EscapeMapData& map, bool locked) const {
  for (const TileCoord& cover : Covers()) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(cover);
    if (tile == nullptr || tile->ContentData() == nullptr) {
      continue;
    }
    IEscapeTileContentData& content = *tile->ContentData();
    if (content.GetContentType() != MapElementType::Man) {
      throw PuzzleError("Error Ice: " + cover.ToString() + " : type=" +
                        std::string(MapElementTypeName(content.GetContentType())));
    }
    // The type check above is what makes this cast valid; content of another type has already
    // thrown.
    static_cast<EscapeTileContent_Man&>(content).SetBufLocked(MapBufType::Ice, locked);
  }
}

}  // namespace escape
