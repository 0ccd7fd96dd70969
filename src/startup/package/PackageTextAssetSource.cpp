/*
 * Serves text requests by loading a TextAsset through the controller and moving its string out; a
 * failed load becomes an empty optional.
 */
#include "startup/package/PackageTextAssetSource.h"

#include "startup/package/ContentPackageController.h"

namespace escape {

std::optional<std::string> PackageTextAssetSource::LoadTextAsset(const std::string& package,
                                                                 const std::string& asset) {
  std::optional<TextAsset> loaded = controller_.LoadAsset<TextAsset>(package, asset);
  if (!loaded) {
    return std::nullopt;
  }
  return std::move(loaded->text);
}

}  // namespace escape
