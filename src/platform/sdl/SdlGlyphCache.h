#pragma once

#include "platform/sdl/SdlFontChain.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// White glyph textures of the label fonts (see SdlFontChain), by line height in pixels and character, made
// once and kept, so a steady frame makes no texture. Without a font file nothing is drawn (logged once).
class SdlGlyphCache {
 public:
  static constexpr int kMaxLineHeight = 512;

  struct Glyph {
    SDL_Texture* texture = nullptr;
    // The texture's size: the glyph's advance across, the font's line height down.
    int width = 0;
    int height = 0;
  };

  SdlGlyphCache(SDL_Renderer& renderer, std::vector<std::filesystem::path> font_files);
  ~SdlGlyphCache();
  SdlGlyphCache(const SdlGlyphCache&) = delete;
  SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

  bool HasFont() const { return !fonts_.Empty(); }
  // Null when the glyph cannot be drawn (no font, a line height out of [1, kMaxLineHeight], a render error).
  const Glyph* Find(char32_t code, int line_height);
  std::int64_t TexturesCreated() const { return textures_created_; }

 private:
  Glyph Render(char32_t code, int line_height);

  SDL_Renderer& renderer_;
  SdlFontChain fonts_;
  // Null entries remember a glyph that failed, so it is not tried every frame.
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::int64_t textures_created_ = 0;
};

}  // namespace platform
