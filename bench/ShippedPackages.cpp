/*
 * Opens a surface in memory, parses the version data, then takes each bundle it lists through the
 * same steps: read, compare, decrypt where flagged, open. The first step that fails ends the run
 * with false, so true means that every listed bundle passed. Nothing opened here outlives the
 * call.
 */
#include "ShippedPackages.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/system/AppSettings.h"
#include "startup/package/ContentPackage.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/EncryptXXtea.h"
#include "startup/package/VersionConfiguration.h"

namespace escape {
namespace {

// A file that cannot be opened reads as an empty string, so a missing bundle shows up as a size
// mismatch rather than as an error here.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace

bool ShippedPackages::OpenOnSurface() {
  // Declared before the surface, so that the library is released after it.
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
  // The key of the settings the game starts with.
  const platform::AppSettings settings = platform::AppSettings::Load(
      platform::AppSettingsSearch::FromEnvironment(ESCAPE_CONTENT_DIR, App::kApplicationFolder));
  for (const BundleConfig& bundle : version->Bundles) {
    const std::string bytes = ReadWhole(root / "streaming" / "assets" /
                                        (bundle.Name + std::string(ContentPackageController::kSuffix)));
    const auto file = std::as_bytes(std::span(bytes.data(), bytes.size()));
    // Both values describe the bytes as shipped, so they are compared before decryption; a wrong
    // size skips the hashing.
    if (bytes.size() != bundle.Size || BundleConfig::EncryptMD5(file) != bundle.MD5) {
      return false;
    }
    // Declared outside the condition because the span passed on to Open points into it; it stays
    // empty for an unencrypted bundle.
    std::optional<std::vector<std::byte>> plain;
    if (bundle.Encrypted && !(plain = EncryptXXtea::Decrypt(file, settings.PackageKey().Reveal()))) {
      return false;
    }
    if (!ContentPackage::Open(plain ? std::span<const std::byte>(*plain) : file, bundle.Name)) {
      return false;
    }
  }
  return true;
}

}  // namespace escape
