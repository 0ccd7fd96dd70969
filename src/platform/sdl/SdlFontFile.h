#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Finds the font that labels are drawn in, DejaVu Sans (Debian's fonts-dejavu-core).
class SdlFontFile {
 public:
  static constexpr const char* kFileName = "DejaVuSans.ttf";

  // The usual install places first, then the operating system's font files (Device::FontFilePaths) by file
  // name. Nothing when neither has it.
  static std::optional<std::filesystem::path> Find(const std::vector<std::string>& system_font_files);
  // Every .ttf and .otf file under the system's and the user's font folders, sorted, for
  // Device::SetFontFilePaths.
  static std::vector<std::string> ListSystemFontFiles();
};

}  // namespace platform
