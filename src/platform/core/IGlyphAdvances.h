#pragma once

namespace platform {

// How far the labels' font moves on after a character, as a share of its line height; the text layout asks
// it so that labels are set in the proportions they are drawn in.
class IGlyphAdvances {
 public:
  virtual ~IGlyphAdvances() = default;
  virtual double Advance(char32_t code) const = 0;
};

}  // namespace platform
