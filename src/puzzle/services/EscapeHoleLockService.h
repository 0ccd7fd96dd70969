#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Lock holes and the key holes that open them.
// Holds its place in the container's order; only the lock test is written, the key flights are not.
class EscapeHoleLockService final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  // True while the hole of that id is a lock hole not yet opened; false for any other id.
  bool IsLocked(int content_id) const;
};

}  // namespace escape
