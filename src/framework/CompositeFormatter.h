#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/FormatArgument.h"

namespace escape {

// Composite formatting of player-facing texts: "{0}" is the first argument, "{1:00}" the second padded to two
// digits, "{{" and "}}" are literal braces. Language texts come from content files, so nothing here trusts
// them: a placeholder that is malformed or names a missing argument stays in the text as written, with a
// warning.
class CompositeFormatter {
 public:
  static std::string Format(std::string_view format, std::span<const FormatArgument> arguments);
};

}  // namespace escape
