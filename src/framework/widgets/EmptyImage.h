#pragma once

#include "platform/ui/Graphic.h"

namespace escape {

// Draws nothing and takes taps over its rectangle.
class EmptyImage final : public platform::Graphic {
 public:
  bool IsDrawn() const override { return false; }
};

}  // namespace escape
