/*
 * Turns a progress fraction into a percentage with two rounded decimals and no padding: 0.5 gives
 * "50.00%" and 0.4567 gives "45.67%".
 */
#include "startup/sequence/LoadingProgressText.h"

#include <array>
#include <charconv>

namespace escape {

std::string LoadingProgressText::Format(float progress) {
  std::array<char, 32> buffer{};
  const double percent = static_cast<double>(progress) * 100.0;
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent, std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr) + "%";
}

}  // namespace escape
