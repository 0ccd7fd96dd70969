#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/DateTime.h"

namespace escape {

// Exact, culture-free date-time texts. A format is made of the fields yyyy (four digits), MM, dd, HH (24-hour
// clock), mm and ss (two digits each); every other character stands for itself.
class DateTimeFormat {
 public:
  static std::string Format(const DateTime& time, std::string_view format);
  // The reading written in text, labelled kind; nullopt unless text matches the format exactly and names a
  // date and time that exist.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view format, DateTimeKind kind);
};

}  // namespace escape
