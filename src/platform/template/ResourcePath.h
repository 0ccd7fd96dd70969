#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Turns a resource path ("Screens/Score") into a file under a content root. Only plain relative paths of
// named segments are accepted: no "..", ".", empty segments, absolute or drive paths, backslashes or control
// characters, so that no text (configuration can name resources) reaches outside the root.
class ResourcePath {
 public:
  static bool IsSafe(std::string_view path);
  // root / (path + extension); nothing, with a warning naming the path, when the path is refused.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                      std::string_view path, std::string_view extension);
};

}  // namespace platform
