#pragma once

#include "framework/ITextAssetSource.h"

namespace escape {

class ContentPackageController;

// Configuration tables and level documents read from the content packages (text assets of a package).
class PackageTextAssetSource final : public ITextAssetSource {
 public:
  // The controller must outlive this source.
  explicit PackageTextAssetSource(ContentPackageController& controller) : controller_(controller) {}
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override;

 private:
  ContentPackageController& controller_;
};

}  // namespace escape
