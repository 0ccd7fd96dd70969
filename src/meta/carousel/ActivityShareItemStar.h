#pragma once

#include "meta/carousel/ActivityShareItemBase.h"

namespace platform {
class Label;
}

namespace escape {

// The star tile: always shown; its value label shows "x".
class ActivityShareItemStar final : public ActivityShareItemBase {
 public:
  static bool IsShow() { return true; }
  bool ItemIsShow() const override { return true; }
  void Refresh() override;

 private:
  friend class CarouselComponentTypes;

  platform::Label* value_ = nullptr;
};

}  // namespace escape
