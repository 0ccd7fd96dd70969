#include "ShippedPackages.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "startup/package/ContentPackage.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/VersionConfiguration.h"

namespace escape {
namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace

bool ShippedPackages::OpenOnSurface() {
  const auto sdl = platform::SdlLibrary::Open(true);
  const auto surface =
      sdl ? platform::SdlOffscreenSurface::Open(AppOptions::kDefaultWidth, AppOptions::kDefaultHeight)
          : nullptr;
  if (!surface) {
    return false;
  }
  const std::filesystem::path root(ESCAPE_PACKAGES_DIR);
  const auto version = VersionConfiguration::Parse(ReadWhole(root / "resources" / "assets" / "version.bytes"),
                                                   "version.bytes");
  if (!version) {
    return false;
  }
  for (const BundleConfig& bundle : version->Bundles) {
    // The shipped packages are plain; an encrypted one would need the package key.
    const std::string bytes = ReadWhole(root / "streaming" / "assets" /
                                        (bundle.Name + std::string(ContentPackageController::kSuffix)));
    const auto archive = std::as_bytes(std::span(bytes.data(), bytes.size()));
    if (bundle.Encrypted || bytes.size() != bundle.Size || BundleConfig::EncryptMD5(archive) != bundle.MD5 ||
        !ContentPackage::Open(archive, bundle.Name)) {
      return false;
    }
  }
  return true;
}

}  // namespace escape
