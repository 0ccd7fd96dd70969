#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The ice counters of holes.
// Holds its place in the container's order; its rules are not written yet, so it starts no animation.
class EscapeHoleIceService final : public EscapeSubServiceBase,
                                   public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
};

}  // namespace escape
