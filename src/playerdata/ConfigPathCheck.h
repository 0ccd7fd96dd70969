#pragma once

#include <string_view>

namespace escape {

// Whether a text names a configuration file of the content: "gameconfig/<folder>/<name>" with a lower-case
// folder, both parts made of letters, digits, "_", "-" and "." and neither of them "." or "..". Segment rules
// come with downloadable content, so their paths are checked before any of them is loaded.
class ConfigPathCheck {
 public:
  static bool IsConfigFilePath(std::string_view path);
};

}  // namespace escape
