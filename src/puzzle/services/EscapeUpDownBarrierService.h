#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The up-down barriers that flip after every productive tap.
// Holds its place in the container's order; its rules are not written yet, so nothing flips.
class EscapeUpDownBarrierService final : public EscapeSubServiceBase {
 public:
  void ToggleUpDown() {}
};

}  // namespace escape
