#pragma once

#include "meta/carousel/ActivityShareItemBase.h"

namespace escape {

// A placeholder tile: always shown; refreshing it logs where it stands so it gets replaced.
class ActivityShareItemTemp final : public ActivityShareItemBase {
 public:
  bool ItemIsShow() const override { return true; }
  void Refresh() override;
};

}  // namespace escape
