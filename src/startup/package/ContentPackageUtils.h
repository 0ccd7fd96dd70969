#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace escape {

// A package and asset name split at the last "/".
struct ResolvedAssetPath {
  std::string PackageName;
  std::string AssetName;
};

class ContentPackageUtils {
 public:
  // "gameconfig/json/GameGift" -> ("gameconfig/json", "GameGift"); nothing for an empty or blank path and
  // for one whose last "/" is missing or first.
  static std::optional<ResolvedAssetPath> ResolveAssetPath(std::string_view path);
};

}  // namespace escape
