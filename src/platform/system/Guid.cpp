/*
 * Takes 16 random bytes, fixes six of their bits and leaves 122 random, then prints them in groups
 * of 4, 2, 2, 2 and 6 bytes.
 */
#include "platform/system/Guid.h"

#include "platform/system/HexText.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

std::string Guid::NewText() {
  std::array<std::uint8_t, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("guid: the random source failed");
  }
  return FromRandomBytes(bytes);
}

std::string Guid::FromRandomBytes(std::array<std::uint8_t, 16> bytes) {
  // The high half of byte 6 becomes 4: 0xff turns into 0x4f.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  // The top two bits become 10: 0xff turns into 0xbf, and the fourth group starts with 8, 9, a or
  // b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  const std::span<const std::uint8_t> all(bytes);
  return ToLowerHex(all.subspan(0, 4)) + '-' + ToLowerHex(all.subspan(4, 2)) + '-' +
         ToLowerHex(all.subspan(6, 2)) + '-' + ToLowerHex(all.subspan(8, 2)) + '-' +
         ToLowerHex(all.subspan(10, 6));
}

}  // namespace platform
