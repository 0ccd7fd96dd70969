#pragma once

#include "platform/math/Color.h"

namespace platform {

// Text legibility as the web's accessibility guidelines measure it. Colour channels are taken as the sRGB
// values the renderer writes out (it does not convert them), alpha is ignored.
class Contrast {
 public:
  // The relative luminance in [0, 1].
  static double Luminance(Color color);
  // (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
  static double Ratio(Color a, Color b);
  // The colour seen where `over` (with its alpha) is blended onto the opaque `under`.
  static Color Blend(Color over, Color under);
  // `color` darkened in steps (its alpha kept) until `text` on it reaches the ratio; black at the end.
  static Color DarkenedFor(Color color, Color text, double ratio);
};

}  // namespace platform
