/*
 * Looks up font files on disk. Find turns each name in kFileNames into at most one path and keeps
 * their order, which is the order of preference; ListSystemFontFiles builds a list it can search
 * as a second source. File system errors go into error codes, so a missing folder means fewer
 * fonts, not an exception.
 */
#include "platform/sdl/SdlFontFile.h"

#include "platform/system/UserFolders.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

bool IsFontFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // The extension is compared in lower case, so "A.TTF" counts too. The unsigned char matters,
  // since std::tolower is undefined for negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".ttf" || extension == ".otf";
}

}  // namespace

std::vector<std::filesystem::path> SdlFontFile::Find(const std::vector<std::string>& system_font_files) {
  static constexpr const char* kUsualFolders[] = {
      "/usr/share/fonts/truetype/noto",
      "/usr/share/fonts/truetype/droid",
      "/usr/share/fonts/truetype/dejavu",
      "/usr/share/fonts/noto",
      "/usr/share/fonts/TTF",
      "/usr/share/fonts/dejavu",
      "/usr/local/share/fonts",
  };
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (const std::string_view name : kFileNames) {
    const auto usual =
        std::find_if(std::begin(kUsualFolders), std::end(kUsualFolders), [&](const char* folder) {
          return std::filesystem::is_regular_file(std::filesystem::path(folder) / name, error);
        });
    if (usual != std::end(kUsualFolders)) {
      found.push_back(std::filesystem::path(*usual) / name);
      // A hit in a usual folder wins, and the system list is not searched for this name.
      continue;
    }
    const auto system =
        std::find_if(system_font_files.begin(), system_font_files.end(), [&](const std::string& file) {
          // The name must match exactly, including case. The file is checked again because the
          // list may be older than the disk.
          return std::filesystem::path(file).filename() == name &&
                 std::filesystem::is_regular_file(file, error);
        });
    if (system != system_font_files.end()) {
      found.emplace_back(*system);
    }
  }
  // A font not found leaves no gap: with only the third name present, it is the first entry.
  return found;
}

std::vector<std::string> SdlFontFile::ListSystemFontFiles() {
  std::vector<std::string> files;
  const std::filesystem::path folders[] = {"/usr/share/fonts", "/usr/local/share/fonts",
                                           UserFolders::DataHome() / "fonts"};
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    // Folders that deny access are skipped. Another error while stepping ends the walk of this
    // folder, but the files found so far stay and the next folder follows.
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->is_regular_file(error) && IsFontFile(entry->path())) {
        files.push_back(entry->path().string());
      }
    }
  }
  // Directory order is unspecified; sorting makes Find pick the same file each time when several
  // share a name.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace platform
