/*
 * Cuts an asset path at its last slash into package and asset name; "a/b/" passes, with an empty
 * asset name.
 */
#include "startup/package/ContentPackageUtils.h"

#include <algorithm>
#include <cctype>

namespace escape {

std::optional<ResolvedAssetPath> ContentPackageUtils::ResolveAssetPath(std::string_view path) {
  // all_of holds for an empty range, so this covers the empty path too.
  if (std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    return std::nullopt;
  }
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0) {
    return std::nullopt;
  }
  return ResolvedAssetPath{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace escape
