#pragma once

#include <functional>
#include <vector>

#include "meta/carousel/SliderInfoBase.h"

namespace escape {

class ActivityShareItemBase;

// A page that shows only the first tile that applies.
class ActivityShareContentOnlyShowOne final : public SliderInfoBase {
 public:
  int GetShowCount() const;
  bool IsShow() const override { return GetShowCount() > 0; }
  void Refresh() override;

  std::function<void()> ClickCallback;

 private:
  friend class CarouselComponentTypes;

  std::vector<ActivityShareItemBase*> items_;
};

}  // namespace escape
