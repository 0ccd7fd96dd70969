#include "puzzle/buff/EscapeBufData_Ice.h"

#include <string>

#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {

void EscapeBufData_Ice::SetManLocked(EscapeMapData& map, bool locked) const {
  for (const TileCoord& cover : Covers()) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(cover);
    if (tile == nullptr || tile->ContentData() == nullptr) {
      continue;
    }
    IEscapeTileContentData& content = *tile->ContentData();
    if (content.GetContentType() != MapElementType::Man) {
      throw PuzzleError("Error Ice: " + cover.ToString() +
                        " : type=" + std::string(MapElementTypeName(content.GetContentType())));
    }
    auto& man = static_cast<EscapeTileContent_Man&>(content);
    // Men an entrance put on the ice since it locked were never frozen; thawing them would break the arrival.
    if (!locked && man.State() != EscapeManState::BufLocked) {
      continue;
    }
    man.SetBufLocked(MapBufType::Ice, locked);
  }
}

}  // namespace escape
