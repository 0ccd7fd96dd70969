#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/package/BundleConfig.h"

namespace escape {

// The version data: the package set's number, the folder of its files and every package. Outside input:
// Parse accepts only data whose every name, digest and path passes ContentPackageNames, with unique names
// and dependencies that name packages of the same data without a cycle.
struct VersionConfiguration {
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  std::int32_t VersionNum = 0;
  std::string BundleRelativePath;
  bool NeedFixBundles = false;
  std::vector<BundleConfig> Bundles;

  // UTF-8 JSON (a byte-order mark is skipped); keys matched by name. Nothing, with an error naming `origin`
  // and the field, for anything else. Digests are kept lower-case.
  static std::optional<VersionConfiguration> Parse(std::string_view bytes, std::string_view origin);
  // Keys in their fixed order.
  std::string ToJsonText() const;

  // Takes the remote number and, per remote package, its dependencies, flag, size, CRC and digest, or the
  // whole entry when it is new here; packages the remote lacks, the folder and the repair flag stay.
  void Merge(const VersionConfiguration& remote);

  // Null when no package has this name.
  const BundleConfig* Find(std::string_view name) const;

  bool operator==(const VersionConfiguration&) const = default;
};

}  // namespace escape
