#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace escape {

// One analytics parameter value: a text (nullptr for a null text), a 32-bit integer, a boolean, a 32-bit or a
// 64-bit float. Enumerations are stored as their numbers.
using TrackValue = std::variant<std::nullptr_t, std::string, std::int32_t, bool, float, double>;

}  // namespace escape
