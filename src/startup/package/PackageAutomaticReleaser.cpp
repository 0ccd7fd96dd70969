/*
 * Counts package loads per name on an object and gives them back together when the object is
 * destroyed. AutoReleasePackage keeps one releaser per object, so repeated loads add to the same
 * counts.
 */
#include "startup/package/PackageAutomaticReleaser.h"

#include "platform/core/GameObject.h"
#include "startup/package/ContentPackageController.h"

namespace escape {

void PackageRecorderController::RecordPackage(std::string_view name) {
  const auto found = loaded_packages_.find(name);
  if (found == loaded_packages_.end()) {
    loaded_packages_.emplace(std::string(name), 1);
  } else {
    ++found->second;
  }
}

void PackageRecorderController::ReleaseAll() {
  // The controller may already be gone when objects are destroyed; the counts are then just
  // dropped, without asking Instance() for it.
  if (ContentPackageController::HasInstance()) {
    ContentPackageController& controller = ContentPackageController::Instance();
    for (const auto& [name, count] : loaded_packages_) {
      if (count > 0) {
        controller.UnloadPackage(name, count);
      }
    }
  }
  // Clearing makes a second call release nothing twice.
  loaded_packages_.clear();
}

void PackageAutomaticReleaser::AutoReleasePackage(platform::GameObject& object, std::string_view name) {
  PackageAutomaticReleaser* releaser = object.GetComponent<PackageAutomaticReleaser>();
  if (releaser == nullptr) {
    releaser = object.AddComponent<PackageAutomaticReleaser>();
  }
  releaser->recorder_.RecordPackage(name);
}

void PackageAutomaticReleaser::OnDestroy() {
  recorder_.ReleaseAll();
}

}  // namespace escape
