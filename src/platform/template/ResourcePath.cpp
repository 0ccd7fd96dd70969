/*
 * Checks a resource path purely as text, then joins it to the root with its extension; the disk is
 * not consulted, so an accepted path may still name no file.
 */
#include "platform/template/ResourcePath.h"

#include "platform/core/Log.h"

#include <string>

namespace platform {

bool ResourcePath::IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/') {
    return false;
  }
  for (const char c : path) {
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return false;
    }
  }
  std::size_t start = 0;
  // The bound is inclusive so that a trailing slash is caught: for "a/" the second pass starts at
  // 2, the size, and finds an empty segment.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") {
      return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResourcePath::Resolve(const std::filesystem::path& root,
                                                           std::string_view path,
                                                           std::string_view extension) {
  if (!IsSafe(path)) {
    Log::Warning("resource path '", path, "' refused: it must stay inside the content folder");
    return std::nullopt;
  }
  // The extension is appended as text, so a dot in the name survives: "v1.2" becomes "v1.2.json".
  return root / (std::string(path) + std::string(extension));
}

}  // namespace platform
