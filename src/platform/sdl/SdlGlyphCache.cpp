#include "platform/sdl/SdlGlyphCache.h"

#include "platform/core/Log.h"

#include <cmath>

namespace platform {

SdlGlyphCache::SdlGlyphCache(SDL_Renderer& renderer, std::optional<std::filesystem::path> font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {
  if (!font_file_) {
    Log::Error("text: no font file DejaVuSans.ttf found (install fonts-dejavu-core); labels are not drawn");
  }
}

SdlGlyphCache::~SdlGlyphCache() {
  for (const auto& [key, glyph] : glyphs_) {
    if (glyph.texture != nullptr) {
      SDL_DestroyTexture(glyph.texture);
    }
  }
  for (const auto& [size, font] : fonts_) {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
  }
}

const SdlGlyphCache::Glyph* SdlGlyphCache::Find(char32_t code, int line_height) {
  if (!font_file_ || line_height < 1 || line_height > kMaxLineHeight) {
    return nullptr;
  }
  const auto key = std::make_pair(line_height, code);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    found = glyphs_.emplace(key, Render(code, line_height)).first;
  }
  return found->second.texture != nullptr ? &found->second : nullptr;
}

TTF_Font* SdlGlyphCache::FontFor(int line_height) {
  if (const auto found = fonts_.find(line_height); found != fonts_.end()) {
    return found->second;
  }
  TTF_Font* font = OpenFont(line_height);
  fonts_.emplace(line_height, font);
  return font;
}

TTF_Font* SdlGlyphCache::OpenFont(int line_height) const {
  const std::string file = font_file_->string();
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

SdlGlyphCache::Glyph SdlGlyphCache::Render(char32_t code, int line_height) {
  TTF_Font* font = FontFor(line_height);
  if (font == nullptr) {
    return {};
  }
  SDL_Surface* surface =
      TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    Log::Warning("text: character ", static_cast<std::uint32_t>(code), " not drawn (", TTF_GetError(), ")");
    return {};
  }
  Glyph glyph{SDL_CreateTextureFromSurface(&renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (glyph.texture == nullptr) {
    Log::Warning("text: no glyph texture (", SDL_GetError(), ")");
    return {};
  }
  ++textures_created_;
  SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(glyph.texture, SDL_ScaleModeLinear);
  return glyph;
}

}  // namespace platform
