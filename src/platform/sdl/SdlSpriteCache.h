#pragma once

#include <SDL2/SDL.h>

#include "platform/ui/SpritePicture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Sprite textures by name, loaded once: from the picture drawn with it, else from "<resources>/<name>.png". A
// sprite that is missing or unreadable is logged once and stays missing. "<resources>/SpriteBorders.json"
// names the sprites drawn in nine slices with the size of their corners in texture pixels.
class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer& renderer, std::filesystem::path resources_folder);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // Null when the sprite is missing. The picture may be null.
  SDL_Texture* Find(std::string_view name, const SpritePicture* picture = nullptr);
  std::int64_t TexturesCreated() const { return textures_created_; }
  // The corner size of a sprite drawn in nine slices; 0 for one drawn whole.
  int Border(std::string_view name) const;
  // The one colour every pixel of a loaded sprite has; nothing when its pixels differ or it is not loaded.
  std::optional<SDL_Color> UniformColor(std::string_view name) const;
  // For a loaded sprite drawn in nine slices, the one colour of each cell's pixels (see SdlNineSlice) where
  // they have one; null for any other.
  const std::array<std::optional<SDL_Color>, 9>* SliceColors(std::string_view name) const;

 private:
  SDL_Surface* Decode(std::string_view name, const SpritePicture* picture) const;
  SDL_Texture* Load(std::string_view name, const SpritePicture* picture);
  void LoadBorders();
  // Notes the colours of a loaded sprite of one colour, whole or by cell.
  void FindColors(std::string_view name, SDL_Surface& surface);

  SDL_Renderer& renderer_;
  std::filesystem::path resources_folder_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  std::map<std::string, int, std::less<>> borders_;
  std::map<std::string, SDL_Color, std::less<>> uniform_colors_;
  std::map<std::string, std::array<std::optional<SDL_Color>, 9>, std::less<>> slice_colors_;
  std::int64_t textures_created_ = 0;
};

}  // namespace platform
