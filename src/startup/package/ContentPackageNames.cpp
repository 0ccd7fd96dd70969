/*
 * Checks names, paths, digests and versions character by character against fixed sets, without
 * touching the disk. Names and relative paths share AreSegments, whose set has no dot, so "." and
 * ".." cannot occur as folders. IsContained compares two finished paths after normalising them.
 */
#include "startup/package/ContentPackageNames.h"

#include <algorithm>

namespace escape {
namespace {

bool IsSegmentCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool AreSegments(std::string_view text) {
  if (text.empty() || text.size() > ContentPackageNames::kMaxNameLength) {
    return false;
  }
  std::size_t start = 0;
  while (true) {
    // Without a further slash find gives npos, which min turns into the end of the text. "a/" goes
    // round once more with start 2, finds an empty segment and is refused, as are "/a" and "a//b".
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view segment = text.substr(start, end - start);
    if (segment.empty() || !std::all_of(segment.begin(), segment.end(), IsSegmentCharacter)) {
      return false;
    }
    if (end == text.size()) {
      return true;
    }
    start = end + 1;
  }
}

}  // namespace

bool ContentPackageNames::IsValidName(std::string_view name) {
  if (name.size() > kMaxNameLength) {
    return false;
  }
  // Splits at the first dot: "ui/main.hd" gives "ui/main" and "hd". A second dot, or a slash after
  // the first, lands in the variant and fails there.
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) {
    return AreSegments(name);
  }
  const std::string_view variant = name.substr(dot + 1);
  return AreSegments(name.substr(0, dot)) && !variant.empty() &&
         std::all_of(variant.begin(), variant.end(), IsSegmentCharacter);
}

bool ContentPackageNames::IsValidRelativePath(std::string_view path) {
  return AreSegments(path);
}

bool ContentPackageNames::IsValidMd5(std::string_view md5) {
  return md5.size() == 32 && std::all_of(md5.begin(), md5.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

bool ContentPackageNames::IsValidApplicationVersion(std::string_view version) {
  if (version.empty() || version.size() > kMaxNameLength || version.front() == '.' || version.back() == '.' ||
      version.find("..") != std::string_view::npos) {
    return false;
  }
  return std::all_of(version.begin(), version.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool ContentPackageNames::IsContained(const std::filesystem::path& root, const std::filesystem::path& path) {
  const std::filesystem::path normal_root = root.lexically_normal();
  const std::filesystem::path normal_path = path.lexically_normal();
  auto root_part = normal_root.begin();
  auto path_part = normal_path.begin();
  // Whole components are compared, so root "/data" does not contain "/data2/x", and "/data/../x"
  // has already become "/x".
  for (; root_part != normal_root.end(); ++root_part, ++path_part) {
    // A trailing separator of the root normalises to an empty last element.
    if (root_part->empty() && std::next(root_part) == normal_root.end()) {
      break;
    }
    if (path_part == normal_path.end() || *root_part != *path_part) {
      return false;
    }
  }
  // Something must remain after the root's components; for "/data/" under "/data" that is an empty
  // element, which still means the root itself.
  return path_part != normal_path.end() && !path_part->empty();
}

}  // namespace escape
