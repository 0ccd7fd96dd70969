#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Two lower-case hexadecimal digits per byte.
std::string ToLowerHex(std::span<const std::uint8_t> bytes);

}  // namespace platform
