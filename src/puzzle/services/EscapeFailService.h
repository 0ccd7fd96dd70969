#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The failure checks.
// Holds its place in the container's order; its rules are not written yet, so no check fails the level.
class EscapeFailService final : public EscapeSubServiceBase {
 public:
  bool TryFailGame_AfterManCollectFail() { return false; }
  bool TryFailGame_AfterClickProcessed() { return false; }
};

}  // namespace escape
