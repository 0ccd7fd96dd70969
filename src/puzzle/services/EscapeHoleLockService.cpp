#include "puzzle/services/EscapeHoleLockService.h"

#include "puzzle/EscapeTileContent_NormalHole.h"

namespace escape {

bool EscapeHoleLockService::IsLocked(int content_id) const {
  if (!IsInitialised()) {
    return false;
  }
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(content_id);
  return content != nullptr && content->GetContentType() == MapElementType::NormalHole &&
         static_cast<const EscapeTileContent_NormalHole&>(*content).IsLocked();
}

}  // namespace escape
