#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

// A graphic that draws nothing and only catches input over its rectangle.
class TouchArea final : public Graphic {
 public:
  bool IsDrawn() const override { return false; }
};

}  // namespace platform
