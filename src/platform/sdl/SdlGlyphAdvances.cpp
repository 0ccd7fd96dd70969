/*
 * Measures a character once at a large line height and keeps its advance as a share of that
 * height, so 128 pixels at 256 become 0.5 for the layout to scale.
 */
#include "platform/sdl/SdlGlyphAdvances.h"

#include "platform/ui/TextLayout.h"

namespace platform {

SdlGlyphAdvances::SdlGlyphAdvances(std::vector<std::filesystem::path> font_files)
    : fonts_(std::move(font_files)) {}

double SdlGlyphAdvances::Advance(char32_t code) const {
  if (const auto found = advances_.find(code); found != advances_.end()) {
    return found->second;
  }
  double advance = TextLayout::kAdvancePerFontSize;
  int pixels = 0;
  if (TTF_Font* font = fonts_.FontFor(code, kMeasureLineHeight);
      font != nullptr &&
      TTF_GlyphMetrics32(font, static_cast<Uint32>(code), nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
    advance = static_cast<double>(pixels) / kMeasureLineHeight;
  }
  // The fallback is kept too, so a character without a font is not looked up again.
  advances_.emplace(code, advance);
  return advance;
}

}  // namespace platform
