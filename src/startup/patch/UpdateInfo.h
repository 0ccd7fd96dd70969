#pragma once

#include <cstdint>
#include <string>

namespace escape {

// Progress of a patch update as its events report it; a handler reads it during the call only.
struct UpdateInfo {
  std::string bundleName;
  std::uint32_t bundleSizeUpdated = 0;
  std::uint32_t bundleSize = 0;
  std::uint32_t totalSizeUpdated = 0;
  std::uint32_t totalSize = 0;
  std::int32_t numBundleUpdated = 0;
  std::int32_t numBundle = 0;
};

}  // namespace escape
