#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Multi-man groups that come back once their men are gone.
// Holds its place in the container's order; its rules are not written yet, so no group comes back.
class EscapeMultiManService final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  void InitFromMapData() {}
  void OnMansGenerate() {}
};

}  // namespace escape
