#include "platform/sdl/SdlFontFile.h"

#include "platform/system/UserFolders.h"

#include <algorithm>
#include <system_error>

namespace platform {
namespace {

bool IsFontFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".ttf" || extension == ".otf";
}

}  // namespace

std::optional<std::filesystem::path> SdlFontFile::Find(const std::vector<std::string>& system_font_files) {
  static constexpr const char* kUsualPlaces[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
  };
  std::error_code error;
  for (const char* place : kUsualPlaces) {
    if (std::filesystem::is_regular_file(place, error)) {
      return std::filesystem::path(place);
    }
  }
  for (const std::string& file : system_font_files) {
    if (std::filesystem::path(file).filename() == kFileName &&
        std::filesystem::is_regular_file(file, error)) {
      return std::filesystem::path(file);
    }
  }
  return std::nullopt;
}

std::vector<std::string> SdlFontFile::ListSystemFontFiles() {
  std::vector<std::string> files;
  const std::filesystem::path folders[] = {"/usr/share/fonts", "/usr/local/share/fonts",
                                           UserFolders::DataHome() / "fonts"};
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->is_regular_file(error) && IsFontFile(entry->path())) {
        files.push_back(entry->path().string());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace platform
