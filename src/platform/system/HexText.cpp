/*
 * Turns each byte into two digits, high half first: 0xa5 becomes "a5", and no bytes give an empty
 * text.
 */
#include "platform/system/HexText.h"

namespace platform {

std::string ToLowerHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    hex.push_back(kHexDigits[byte >> 4]);
    hex.push_back(kHexDigits[byte & 0x0f]);
  }
  return hex;
}

}  // namespace platform
