#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text to code points and back. Bytes that are not UTF-8 become U+FFFD.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the character at `index` and moves `index` past it.
  static char32_t DecodeAt(std::string_view text, std::size_t& index);
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view codes);
};

}  // namespace platform
