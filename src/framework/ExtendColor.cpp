/*
 * Forwards to the graphic's setter and returns the same reference for chaining.
 */
#include "framework/ExtendColor.h"

namespace escape {

platform::Graphic& ExtendColor::SetAlpha(platform::Graphic& graphic, float alpha) {
  graphic.SetAlpha(alpha);
  return graphic;
}

}  // namespace escape
