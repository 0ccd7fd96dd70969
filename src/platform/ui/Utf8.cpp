/*
 * Converts between UTF-8 bytes and code points one character at a time. Decode repeats DecodeAt,
 * which moves the index by at least one byte on every path, so the loop ends even on malformed
 * text.
 */
#include "platform/ui/Utf8.h"

namespace platform {

// The index must be less than the text's size, as the lead byte is read unchecked.
char32_t Utf8::DecodeAt(std::string_view text, std::size_t& index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    ++index;
    return kReplacement;
  }
  // A sequence cut off by the end of the text gives one replacement per remaining byte: E2 82
  // alone yields two.
  if (index + extra >= text.size()) {
    ++index;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[index + i]);
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead byte, so the next byte is decoded on its own: C3 41 gives U+FFFD and
      // then 'A'.
      ++index;
      return kReplacement;
    }
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  index += extra + 1;
  return code;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string codes;
  for (std::size_t index = 0; index < text.size();) {
    codes.push_back(DecodeAt(text, index));
  }
  return codes;
}

std::string Utf8::Encode(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      // 0xE9 splits into 3 and 0x29, giving C3 A9.
      text.push_back(static_cast<char>(0xC0 | (code >> 6)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (code >> 12)));
      text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (code >> 18)));
      text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return text;
}

}  // namespace platform
