#pragma once

#include <memory>
#include <optional>
#include <string>

#include "startup/package/ContentPackage.h"

namespace escape {

// The handle of one asynchronous asset load of type T (see PackageAssets.h). It completes exactly once: with
// the asset, or without one when the package or the asset could not be loaded.
template <typename T>
class LoadAssetOperations {
 public:
  LoadAssetOperations(std::string bundle_name, std::string asset_name)
      : bundle_name_(std::move(bundle_name)), asset_name_(std::move(asset_name)) {}

  const std::string& BundleName() const { return bundle_name_; }
  const std::string& AssetName() const { return asset_name_; }
  bool IsCompleted() const { return completed_; }
  // Null until the package has loaded, and when it could not be. Keeps the package's data alive, even when
  // the package is released meanwhile.
  const std::shared_ptr<const ContentPackage>& Package() const { return bundle_; }
  // Unset until completed, and after a failed load.
  const std::optional<T>& Asset() const { return asset_; }

  void SetPackage(std::shared_ptr<const ContentPackage> bundle) { bundle_ = std::move(bundle); }
  void Complete(std::optional<T> asset) {
    asset_ = std::move(asset);
    completed_ = true;
  }

 private:
  std::string bundle_name_;
  std::string asset_name_;
  std::shared_ptr<const ContentPackage> bundle_;
  std::optional<T> asset_;
  bool completed_ = false;
};

}  // namespace escape
