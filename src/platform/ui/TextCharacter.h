#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <array>
#include <cstddef>

namespace platform {

// One character of a label's layout, as drawn. Corners are in the label's local space, in the order bottom
// left, top left, top right, bottom right; each corner has its own colour so that effects can fade a glyph.
struct TextCharacter {
  char32_t code = 0;
  // Byte offset of the character in the label's text, markup included.
  std::size_t source_index = 0;
  // Whitespace has no glyph and is never visible.
  bool is_visible = false;
  int line = 0;
  std::array<Vector2, 4> corners{};
  std::array<Color, 4> colors{};
};

}  // namespace platform
