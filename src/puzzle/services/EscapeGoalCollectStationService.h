#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Seated men claimed by front goal boxes.
// Holds its place in the container's order; its rules are not written yet, so it starts no animation.
class EscapeGoalCollectStationService final : public EscapeSubServiceBase,
                                              public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
};

}  // namespace escape
