#pragma once

#include <string_view>

namespace platform {

// True for an empty text or one of white space only.
bool IsBlank(std::string_view text);

}  // namespace platform
