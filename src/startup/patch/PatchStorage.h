#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "startup/package/BundleConfig.h"

namespace escape {

// The addresses of the patch storage for one application version:
//   <base>/patch/android/<version>/version.txt           the newest version number
//   <base>/patch/android/<version>/assets/version.bytes  the version data
//   <base>/patch/android/<version>/assets/<dir>/<md5>_<file>.bytes  each package
// Built only from checked parts: an https base (or plain http to this machine), a plain application version
// and validated package entries, each path segment percent-encoded.
class PatchStorage {
 public:
  static constexpr std::string_view kPlatform = "android";

  // Nothing (logged) when the base or the version is not acceptable.
  static std::optional<PatchStorage> Make(std::string_view base, std::string_view application_version);

  const std::string& PatchRoot() const { return patch_root_; }
  std::string VersionNumberUrl() const;
  // Without the ".bytes" suffix, as the patch process hands it on.
  std::string RemoteVersionAddress() const;
  // In the folder of the remote version data at `version_address`, named by the entry's updated name.
  static std::string PackageUrl(std::string_view version_address, const BundleConfig& bundle);
  // https, or plain http to this machine, without a query or fragment.
  static bool IsAcceptedAddress(std::string_view address);

 private:
  explicit PatchStorage(std::string patch_root) : patch_root_(std::move(patch_root)) {}

  std::string patch_root_;
};

}  // namespace escape
