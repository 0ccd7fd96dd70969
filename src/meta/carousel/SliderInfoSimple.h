#pragma once

#include "meta/carousel/SliderInfoBase.h"

namespace escape {

// A page that always shows and has nothing to refresh.
class SliderInfoSimple final : public SliderInfoBase {
 public:
  bool IsShow() const override { return true; }
  void Refresh() override {}
};

}  // namespace escape
