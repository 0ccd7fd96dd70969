#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// Random (version 4) GUIDs as 36 lower-case characters with hyphens: "123e4567-e89b-42d3-a456-426614174000".
class Guid {
 public:
  // Drawn from the system's cryptographic random source.
  static std::string NewText();
  // The text of the given random bytes with the version and variant bits set.
  static std::string FromRandomBytes(std::array<std::uint8_t, 16> bytes);
};

}  // namespace platform
