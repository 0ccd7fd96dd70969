#pragma once

#include "platform/math/Color.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Splits a label's UTF-8 text into characters with their source offsets and colours. With markup on, the
// label's own tags (b, i, u, s, size, color, alpha, sup, sub, mark, font, nobr, lowercase, uppercase,
// smallcaps and their closing forms) are taken out; "color" (#RRGGBB, #RRGGBBAA or a basic name) and "alpha"
// (#AA) change the colour of what follows. Any other tag, or one with a value it cannot read, stays in the
// text as written. Bytes that are not UTF-8 become U+FFFD.
class RichTextParser {
 public:
  struct Character {
    char32_t code;
    std::size_t source_index;
    Color color;
  };

  static std::vector<Character> Parse(std::string_view text, bool markup, Color base_color);
};

}  // namespace platform
