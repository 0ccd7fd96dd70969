#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Hidden men revealed next to emptied tiles.
// Holds its place in the container's order; its rules are not written yet, so it starts no animation.
class HiddenManService final : public EscapeSubServiceBase,
                               public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
};

}  // namespace escape
