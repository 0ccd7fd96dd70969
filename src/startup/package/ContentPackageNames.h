#pragma once

#include <filesystem>
#include <string_view>

namespace escape {

// The rules for every name and path that version data (shipped, downloaded or remote) can put into a file
// path, checked before anything is read, written, created or deleted.
class ContentPackageNames {
 public:
  static constexpr std::size_t kMaxNameLength = 128;

  // Segments of [A-Za-z0-9_-] joined by "/", with at most one ".variant" at the end; at most 128 characters.
  static bool IsValidName(std::string_view name);
  // Segments of [A-Za-z0-9_-] joined by "/"; at most 128 characters.
  static bool IsValidRelativePath(std::string_view path);
  // Exactly 32 hexadecimal digits (either case).
  static bool IsValidMd5(std::string_view md5);
  // "1", "1.2.0": digits joined by ".".
  static bool IsValidApplicationVersion(std::string_view version);
  // The normal form of `path` lies inside the normal form of `root` (component-wise), never the root itself.
  static bool IsContained(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace escape
