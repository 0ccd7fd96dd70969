#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The win when no goal box is left.
// Holds its place in the container's order; its rules are not written yet.
class EscapeVictoryService final : public EscapeSubServiceBase {
 public:
  bool TryVictory() { return false; }
};

}  // namespace escape
