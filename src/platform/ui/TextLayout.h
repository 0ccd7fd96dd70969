#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextCharacter.h"

#include <string_view>
#include <vector>

namespace platform {

struct Color;
class IGlyphAdvances;

// A label's characters placed in its rectangle: each advances by the font's advance (half the font size
// without one), a line is one font size high, and lines break only at '\n' (kept as an invisible character
// so that source offsets stay continuous).
class TextLayout {
 public:
  static constexpr double kAdvancePerFontSize = 0.5;

  static TextLayout Build(std::string_view text, bool markup, Color color, double font_size,
                          TextAlignment alignment, Rect rect, const IGlyphAdvances* advances = nullptr);

  std::vector<TextCharacter>& Characters() { return characters_; }
  const std::vector<TextCharacter>& Characters() const { return characters_; }
  int LineCount() const { return line_count_; }

 private:
  std::vector<TextCharacter> characters_;
  int line_count_ = 0;
};

}  // namespace platform
