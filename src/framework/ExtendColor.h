#pragma once

#include "platform/ui/Graphic.h"

namespace escape {

class ExtendColor {
 public:
  // Sets the alpha of the graphic's colour, keeping red, green and blue; returns the graphic.
  static platform::Graphic& SetAlpha(platform::Graphic& graphic, float alpha);
};

}  // namespace escape
