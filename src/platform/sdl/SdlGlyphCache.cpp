/*
 * Turns characters into white textures on first use and hands out the kept ones afterwards. Find
 * checks the request, looks it up by line height and character, and calls Render only for a pair
 * not yet in the map.
 */
#include "platform/sdl/SdlGlyphCache.h"

#include "platform/core/Log.h"

namespace platform {

SdlGlyphCache::SdlGlyphCache(SDL_Renderer& renderer, std::vector<std::filesystem::path> font_files)
    : renderer_(renderer), fonts_(std::move(font_files)) {
  if (fonts_.Empty()) {
    Log::Error("text: no label font found (install fonts-noto-core); labels are not drawn");
  }
}

SdlGlyphCache::~SdlGlyphCache() {
  // The renderer must still exist here, since destroying it frees its textures as well.
  for (const auto& [key, glyph] : glyphs_) {
    if (glyph.texture != nullptr) {
      SDL_DestroyTexture(glyph.texture);
    }
  }
}

const SdlGlyphCache::Glyph* SdlGlyphCache::Find(char32_t code, int line_height) {
  if (fonts_.Empty() || line_height < 1 || line_height > kMaxLineHeight) {
    return nullptr;
  }
  const auto key = std::make_pair(line_height, code);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    // A failed render is stored as well, with a null texture, which the return below turns into a
    // null result.
    found = glyphs_.emplace(key, Render(code, line_height)).first;
  }
  return found->second.texture != nullptr ? &found->second : nullptr;
}

SdlGlyphCache::Glyph SdlGlyphCache::Render(char32_t code, int line_height) {
  TTF_Font* font = fonts_.FontFor(code, line_height);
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
  // Counted only on success, so failures do not show as created textures.
  ++textures_created_;
  SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(glyph.texture, SDL_ScaleModeLinear);
  return glyph;
}

}  // namespace platform
