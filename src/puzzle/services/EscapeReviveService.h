#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The revive after a failure.
// Holds its place in the container's order; its rules are not written yet, so it starts no animation.
class EscapeReviveService final : public EscapeSubServiceBase,
                                  public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
};

}  // namespace escape
