#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Bomb holes counting valid taps.
// Holds its place in the container's order; its rules are not written yet, so no bomb view updates.
class EscapeBombService final : public EscapeSubServiceBase,
                                public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  void PostBombUpdate() {}
};

}  // namespace escape
