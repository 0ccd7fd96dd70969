#pragma once

#include "meta/carousel/ActivityShareItemBase.h"

namespace escape {

// The energy tile: always shown, nothing to refresh.
class ActivityShareItemEnergy final : public ActivityShareItemBase {
 public:
  bool ItemIsShow() const override { return true; }
  void Refresh() override {}
};

}  // namespace escape
