#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextOverflow.h"

#include <string_view>

namespace platform {

struct Color;
class IGlyphAdvances;

// A label's layout fitted into its rectangle by its overflow rule (see TextOverflow). It measures what
// TextLayout places, so it holds for whatever advances the layout gives its characters. A rectangle without
// area leaves the text as laid out.
class TextFit {
 public:
  struct Fitted {
    TextLayout layout;
    double font_size = 0;
  };

  static Fitted Build(std::string_view text, bool markup, Color color, double font_size,
                      TextAlignment alignment, Rect rect, TextOverflow overflow,
                      const IGlyphAdvances* advances = nullptr);
  // Whether every character of the layout lies inside the rectangle (a hair's tolerance).
  static bool Fits(const TextLayout& layout, Rect rect);
};

}  // namespace platform
