#include "platform/sdl/SdlSpriteCache.h"

#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// The colour of every pixel, when they all have the same one; a colour key makes some see-through.
std::optional<SDL_Color> SameColorOfAll(SDL_Surface& surface) {
  if (surface.w <= 0 || surface.h <= 0 || SDL_HasColorKey(&surface) == SDL_TRUE ||
      SDL_LockSurface(&surface) != 0) {
    return std::nullopt;
  }
  const int bytes = surface.format->BytesPerPixel;
  const auto* first = static_cast<const Uint8*>(surface.pixels);
  bool same = true;
  for (int row = 0; row < surface.h && same; ++row) {
    const Uint8* line = first + static_cast<std::ptrdiff_t>(row) * surface.pitch;
    for (int column = 0; column < surface.w && same; ++column) {
      same = std::memcmp(line + static_cast<std::ptrdiff_t>(column) * bytes, first,
                         static_cast<std::size_t>(bytes)) == 0;
    }
  }
  Uint32 value = 0;
  std::memcpy(&value, first, static_cast<std::size_t>(std::min(bytes, 4)));
  SDL_UnlockSurface(&surface);
  if (!same) {
    return std::nullopt;
  }
  SDL_Color color{};
  SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer& renderer, std::filesystem::path resources_folder)
    : renderer_(renderer), resources_folder_(std::move(resources_folder)) {
  LoadBorders();
}

void SdlSpriteCache::LoadBorders() {
  const std::filesystem::path file = resources_folder_ / "SpriteBorders.json";
  std::ifstream stream(file);
  if (!stream) {
    return;
  }
  const nlohmann::json table = nlohmann::json::parse(stream, nullptr, false);
  if (!table.is_object()) {
    Log::Warning("sprites: ", file.string(), " is not a JSON object; sprites are drawn whole");
    return;
  }
  for (const auto& [name, value] : table.items()) {
    if (value.is_number_integer() && value.get<int>() > 0) {
      borders_.emplace(name, value.get<int>());
    } else {
      Log::Warning("sprites: border of \"", name, "\" is not a positive whole number; drawn whole");
    }
  }
}

int SdlSpriteCache::Border(std::string_view name) const {
  const auto found = borders_.find(name);
  return found != borders_.end() ? found->second : 0;
}

std::optional<SDL_Color> SdlSpriteCache::UniformColor(std::string_view name) const {
  const auto found = uniform_colors_.find(name);
  return found != uniform_colors_.end() ? std::optional<SDL_Color>(found->second) : std::nullopt;
}

SdlSpriteCache::~SdlSpriteCache() {
  for (const auto& [name, texture] : textures_) {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
  }
}

SDL_Texture* SdlSpriteCache::Find(std::string_view name, const SpritePicture* picture) {
  const auto found = textures_.find(name);
  // A name that was missing before its picture came is looked at again once it has one.
  if (found != textures_.end() && (found->second != nullptr || picture == nullptr)) {
    return found->second;
  }
  SDL_Texture* texture = Load(name, picture);
  textures_.insert_or_assign(std::string(name), texture);
  return texture;
}

SDL_Surface* SdlSpriteCache::Decode(std::string_view name, const SpritePicture* picture) const {
  if (picture != nullptr) {
    SDL_RWops* stream =
        SDL_RWFromConstMem(picture->encoded.data(), static_cast<int>(picture->encoded.size()));
    SDL_Surface* surface = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (surface == nullptr) {
      Log::Warning("sprite \"", name, "\": its picture does not decode (", IMG_GetError(),
                   "); drawn as its rectangle");
    }
    return surface;
  }
  const std::optional<std::filesystem::path> file = ResourcePath::Resolve(resources_folder_, name, ".png");
  if (!file) {
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(file->string().c_str());
  if (surface == nullptr) {
    Log::Warning("sprite \"", name, "\": ", file->string(), " not loaded (", IMG_GetError(),
                 "); drawn as its rectangle");
  }
  return surface;
}

SDL_Texture* SdlSpriteCache::Load(std::string_view name, const SpritePicture* picture) {
  SDL_Surface* surface = Decode(name, picture);
  if (surface == nullptr) {
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
  if (const std::optional<SDL_Color> color = texture != nullptr ? SameColorOfAll(*surface) : std::nullopt) {
    uniform_colors_.insert_or_assign(std::string(name), *color);
  }
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Log::Warning("sprite \"", name, "\": no texture (", SDL_GetError(), "); drawn as its rectangle");
    return nullptr;
  }
  ++textures_created_;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Sprites are rendered for the reference canvas and scaled to the window: filtered, their anti-aliased
  // edges stay smooth.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace platform
