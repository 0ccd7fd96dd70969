#include "startup/package/PackageTextAssetSource.h"

#include "startup/package/ContentPackageController.h"

namespace escape {

std::optional<std::string> PackageTextAssetSource::LoadTextAsset(const std::string& package,
                                                                 const std::string& asset) {
  return controller_.LoadTextAsset(package, asset);
}

}  // namespace escape
