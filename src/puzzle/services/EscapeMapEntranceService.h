#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Entrances popping men out next to emptied tiles.
// Holds its place in the container's order; its rules are not written yet, so nothing pops out.
class EscapeMapEntranceService final : public EscapeSubServiceBase,
                                       public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  void PostUpdateEntrance() {}
};

}  // namespace escape
