#pragma once

#include <vector>

#include "meta/carousel/SliderInfoBase.h"

namespace escape {

class ActivityShareItemBase;

// A page of tiles that shows the tiles that currently apply.
class ActivityShareContent : public SliderInfoBase {
 public:
  int GetShowCount() const;
  bool IsShow() const override { return GetShowCount() > 0; }
  // Each tile shown or hidden by whether it applies, then refreshed (hidden ones too).
  void Refresh() override;
  const std::vector<ActivityShareItemBase*>& Items() const { return items_; }

 protected:
  friend class CarouselComponentTypes;

  std::vector<ActivityShareItemBase*> items_;
};

}  // namespace escape
