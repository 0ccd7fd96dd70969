#pragma once

#include <vector>

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The fall of lost men into the dead pool.
// Holds its place in the container's order; its rules are not written yet, so the dispatch's calls start no
// carrier.
class EscapeCollectManToDeadPoolService final : public EscapeSubServiceBase,
                                                public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  void StartListeningEscapeAction(int, const std::vector<int>&) {}
  void NotifyListeningEscapeActionProgress(int, int) {}
};

}  // namespace escape
