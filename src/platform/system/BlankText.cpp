/*
 * Tests each character as unsigned char, since a negative char may not be passed to std::isspace.
 */
#include "platform/system/BlankText.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace platform
