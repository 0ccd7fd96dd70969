#pragma once

#include <memory>
#include <string_view>

#include "startup/package/ContentPackageController.h"
#include "startup/package/PackageAutomaticReleaser.h"

namespace platform {
class GameObject;
}

namespace escape {

// Starts loading a packaged asset for an object. The package's reference is recorded for release with the
// object before the load starts, so an object gone before the load completes still gives it back.
template <typename T>
std::shared_ptr<LoadAssetOperations<T>> LoadAssetOwnedBy(platform::GameObject& owner,
                                                         std::string_view package, std::string_view asset) {
  PackageAutomaticReleaser::AutoReleasePackage(owner, package);
  return ContentPackageController::Instance().LoadAssetAsync<T>(package, asset);
}

}  // namespace escape
