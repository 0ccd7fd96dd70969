#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "startup/package/ContentPackageNames.h"
#include "startup/package/VersionConfiguration.h"

// Any bytes as version data: refused, or accepted with every name and path inside its root and a written form
// that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every refused input logs a line; writing them would be most of the run.
  static const bool quiet = (platform::Log::SetEnabled(false), true);
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto accepted = escape::VersionConfiguration::Parse(bytes, "fuzz");
  if (!accepted) {
    return 0;
  }
  const std::filesystem::path root = "/cache/1.2.0";
  if (!escape::ContentPackageNames::IsContained(root, root / accepted->BundleRelativePath / "x")) {
    std::abort();
  }
  for (const escape::BundleConfig& bundle : accepted->Bundles) {
    if (!escape::ContentPackageNames::IsContained(
            root, root / accepted->BundleRelativePath / (bundle.GetUpdatedBundleName() + ".bytes"))) {
      std::abort();
    }
  }
  if (escape::VersionConfiguration::Parse(accepted->ToJsonText(), "fuzz written") != accepted) {
    std::abort();
  }
  return 0;
}
