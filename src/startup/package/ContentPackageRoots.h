#pragma once

#include <filesystem>
#include <string>

namespace escape {

// Where the content packages live on this device.
struct ContentPackageRoots {
  // Built-in text resources: the shipped version data ("assets/version" + ".bytes").
  std::filesystem::path built_in_resources;
  // The shipped package files: <streaming>/<BundleRelativePath>/<Name>.bytes.
  std::filesystem::path streaming_assets;
  // Downloaded version data and packages, kept per application version.
  std::filesystem::path persistent_data;
  // Digits joined by "."; it becomes a folder name.
  std::string application_version;
};

}  // namespace escape
