#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

namespace platform {

// White glyph textures of one font file, by line height in pixels and character, made once and kept, so a
// steady frame makes no texture. Without a font file nothing is drawn (logged once).
class SdlGlyphCache {
 public:
  static constexpr int kMaxLineHeight = 512;

  struct Glyph {
    SDL_Texture* texture = nullptr;
    // The texture's size: the glyph's advance across, the font's line height down.
    int width = 0;
    int height = 0;
  };

  SdlGlyphCache(SDL_Renderer& renderer, std::optional<std::filesystem::path> font_file);
  ~SdlGlyphCache();
  SdlGlyphCache(const SdlGlyphCache&) = delete;
  SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

  bool HasFont() const { return font_file_.has_value(); }
  // Null when the glyph cannot be drawn (no font, a line height out of [1, kMaxLineHeight], a render error).
  const Glyph* Find(char32_t code, int line_height);
  std::int64_t TexturesCreated() const { return textures_created_; }

 private:
  TTF_Font* FontFor(int line_height);
  TTF_Font* OpenFont(int line_height) const;
  Glyph Render(char32_t code, int line_height);

  SDL_Renderer& renderer_;
  std::optional<std::filesystem::path> font_file_;
  // Null entries remember a size or glyph that failed, so it is not tried every frame.
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::int64_t textures_created_ = 0;
};

}  // namespace platform
