#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Full boxes turning out and their lanes moving forward.
// Holds its place in the container's order; its rules are not written yet, so it starts no animation.
class EscapeGoalTurnToNextService final : public EscapeSubServiceBase,
                                          public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
};

}  // namespace escape
