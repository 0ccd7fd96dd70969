#include "platform/sdl/SdlFontChain.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

SdlFontChain::SdlFontChain(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

SdlFontChain::~SdlFontChain() {
  for (const auto& [key, font] : fonts_) {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
  }
}

TTF_Font* SdlFontChain::FontFor(char32_t code, int line_height) {
  TTF_Font* first = nullptr;
  for (std::size_t index = 0; index < files_.size(); ++index) {
    TTF_Font* font = Font(index, line_height);
    if (font == nullptr) {
      continue;
    }
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0) {
      return font;
    }
    first = first != nullptr ? first : font;
  }
  return first;
}

TTF_Font* SdlFontChain::Font(std::size_t index, int line_height) {
  const auto key = std::make_pair(index, line_height);
  if (const auto found = fonts_.find(key); found != fonts_.end()) {
    return found->second;
  }
  TTF_Font* font = Open(index, line_height);
  fonts_.emplace(key, font);
  return font;
}

TTF_Font* SdlFontChain::Open(std::size_t index, int line_height) const {
  const std::string file = files_[index].string();
  // A font's line is taller than its point size; a second open at the scaled size makes the glyph boxes the
  // asked height, so glyphs are drawn unscaled and sharp.
  TTF_Font* probe = TTF_OpenFont(file.c_str(), line_height);
  if (probe == nullptr) {
    Log::Error("text: ", file, " does not open at ", line_height, " px (", TTF_GetError(), ")");
    return nullptr;
  }
  const int probe_height = TTF_FontHeight(probe);
  if (probe_height <= 0 || probe_height == line_height) {
    return probe;
  }
  TTF_CloseFont(probe);
  const int points = std::max(
      1, static_cast<int>(std::lround(line_height * static_cast<double>(line_height) / probe_height)));
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (font == nullptr) {
    Log::Error("text: ", file, " does not open at ", points, " points (", TTF_GetError(), ")");
  }
  return font;
}

}  // namespace platform
