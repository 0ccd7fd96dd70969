#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Wood that grows where a man-wood block has emptied. Its wood growth is never a board animation.
// Holds its place in the container's order; its rules are not written yet, so no wood grows.
class EscapeManWoodService final : public EscapeSubServiceBase,
                                   public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  void PostManWoodUpdate() {}
};

}  // namespace escape
