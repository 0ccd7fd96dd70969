#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "startup/package/VersionConfiguration.h"

namespace escape {

// What the content build reads and where it writes.
struct ContentBuildOptions {
  // Holds packages.json (the package list) and one folder per package, named like the package.
  std::filesystem::path content_dir;
  // Receives resources/<version path>.bytes and streaming/<BundleRelativePath>/<Name>.bytes.
  std::filesystem::path output_dir;
  // Every package is encrypted with it unless flagged "Encrypted": false; empty refuses encrypted packages.
  std::string package_key;
  // Set: a patch set for this application version instead of the shipped layout, ready to be served as the
  // patch storage: patch/android/<version>/version.txt, .../assets/version.bytes and each package under its
  // digest name, .../assets/<dir>/<md5>_<file>.bytes.
  std::string patch_application_version;
};

// Packs each package folder of the content into one zip archive (entries sorted, times fixed, so the same
// content gives the same bytes and digest), encrypts them unless told not to and writes the version data with
// each file's MD5 and size. Every file is written beside its target and renamed into place.
class ContentBuild {
 public:
  struct Built {
    VersionConfiguration data;
    // The stored bytes of each package, in the order of data.Bundles.
    std::vector<std::vector<std::byte>> files;
  };

  static constexpr const char* kManifestFile = "packages.json";

  // False, with a line on stderr naming the file or package, on any problem; nothing half-written stays.
  static bool Run(const ContentBuildOptions& options);
  // A zip archive of the files, keyed by entry name; nothing when libzip fails.
  static std::optional<std::vector<std::byte>> Pack(const std::map<std::string, std::string>& files);
  // Writes beside the target and renames over it.
  static bool WriteAtomically(const std::filesystem::path& file, const void* data, std::size_t size);

 private:
  static std::optional<Built> Build(const ContentBuildOptions& options);
  static bool WriteShipped(const Built& built, const std::filesystem::path& output_dir);
  static bool WritePatch(const Built& built, const std::filesystem::path& output_dir,
                         const std::string& application_version);
};

}  // namespace escape
