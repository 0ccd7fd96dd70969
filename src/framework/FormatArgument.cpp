/*
 * Turns values into placeholder text and pads whole numbers when the format consists of zeros
 * alone.
 */
#include "framework/FormatArgument.h"

#include <algorithm>
#include <sstream>

namespace escape {

FormatArgument::FormatArgument(double value) {
  // The default stream precision is six significant digits, so 1234567.0 becomes 1.23457e+06.
  std::ostringstream stream;
  stream << value;
  text_ = stream.str();
}

std::string FormatArgument::Formatted(std::string_view format) const {
  const bool zero_padding =
      !format.empty() && std::all_of(format.begin(), format.end(), [](char c) { return c == '0'; });
  if (!zero_padding || !integer_) {
    return text_;
  }
  const bool negative = *integer_ < 0;
  // The sign does not count toward the width: -5 with "00" gives "-05", while 123 stays "123".
  std::string digits = negative ? text_.substr(1) : text_;
  if (digits.size() < format.size()) {
    digits.insert(0, format.size() - digits.size(), '0');
  }
  return negative ? "-" + digits : digits;
}

}  // namespace escape
