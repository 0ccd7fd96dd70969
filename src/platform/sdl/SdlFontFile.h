#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Finds the fonts that labels are drawn in: Noto Sans (Debian's fonts-noto-core), then Droid Sans Fallback
// for Chinese, Japanese and Korean (fonts-droid-fallback), then DejaVu Sans (fonts-dejavu-core) for symbols
// the others lack and as the UI font when Noto Sans is missing.
class SdlFontFile {
 public:
  static constexpr const char* kFileNames[] = {"NotoSans-Bold.ttf", "DroidSansFallbackFull.ttf",
                                               "DejaVuSans.ttf"};

  // Each font found, in that order: at the usual install places first, then among the operating system's
  // font files (Device::FontFilePaths) by file name. Empty when none is found.
  static std::vector<std::filesystem::path> Find(const std::vector<std::string>& system_font_files);
  // Every .ttf and .otf file under the system's and the user's font folders, sorted, for
  // Device::SetFontFilePaths.
  static std::vector<std::string> ListSystemFontFiles();
};

}  // namespace platform
