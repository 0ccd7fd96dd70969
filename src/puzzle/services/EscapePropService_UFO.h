#pragma once

#include "puzzle/ManGroup.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that lifts a tapped man's group into goal boxes.
// Holds its place in the container's order; its rules are not written yet, so it finds nobody to lift.
class EscapePropService_UFO final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService {
 public:
  bool HasMapContentProcessRunning() const override { return false; }
  ManGroup Query(int) const { return {}; }
  void Perform(int, const ManGroup&) {}
};

}  // namespace escape
