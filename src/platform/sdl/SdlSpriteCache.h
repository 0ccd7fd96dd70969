#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Sprite textures by name, loaded once from "<resources>/<name>.png". A sprite that is missing or unreadable
// is logged once and stays missing.
class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer& renderer, std::filesystem::path resources_folder);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // Null when the sprite is missing.
  SDL_Texture* Find(std::string_view name);
  std::int64_t TexturesCreated() const { return textures_created_; }

 private:
  SDL_Texture* Load(std::string_view name);

  SDL_Renderer& renderer_;
  std::filesystem::path resources_folder_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  std::int64_t textures_created_ = 0;
};

}  // namespace platform
