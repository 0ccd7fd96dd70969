#pragma once

#include "platform/core/IGlyphAdvances.h"
#include "platform/sdl/SdlFontChain.h"

#include <filesystem>
#include <map>
#include <vector>

namespace platform {

// The advances of the label fonts (see SdlFontChain), measured once per character at a large line height.
// A character no font opens for advances as the text layout sets it without fonts. SDL_ttf must be up while
// this object lives.
class SdlGlyphAdvances final : public IGlyphAdvances {
 public:
  explicit SdlGlyphAdvances(std::vector<std::filesystem::path> font_files);

  double Advance(char32_t code) const override;

 private:
  static constexpr int kMeasureLineHeight = 256;

  // Measuring opens fonts on demand, hidden behind the const query.
  mutable SdlFontChain fonts_;
  mutable std::map<char32_t, double> advances_;
};

}  // namespace platform
