/*
 * Keeps one texture per sprite name and answers questions about sprites' borders and colours. The
 * constructor reads the border table. On a miss, Find has Load decode a surface and make a texture
 * from it, and Load scans the surface's pixels for single-coloured areas before freeing it. The
 * colour queries only read what that scan stored, so they find nothing for a name until Find has
 * loaded it. Failed loads are stored as null entries, so asking again without a picture costs one
 * lookup.
 */
#include "platform/sdl/SdlSpriteCache.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlNineSlice.h"
#include "platform/template/ResourcePath.h"

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// The colour of every pixel of the area, when they all have the same one; a colour key makes some
// see-through. The surface must be locked.
std::optional<SDL_Color> SameColorIn(SDL_Surface& surface, const SDL_Rect& area) {
  SDL_Rect inside{};
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  // Rejects an empty area or one that sticks out of the surface, as the reads below would leave
  // the pixel buffer.
  if (SDL_IntersectRect(&area, &whole, &inside) != SDL_TRUE || inside.w != area.w || inside.h != area.h ||
      SDL_HasColorKey(&surface) == SDL_TRUE) {
    return std::nullopt;
  }
  const int bytes = surface.format->BytesPerPixel;
  // Rows are pitch bytes apart, which can be more than width times pixel size: with 4-byte pixels
  // and a pitch of 64, column 3 of row 2 starts at byte 2 * 64 + 3 * 4 = 140.
  const auto at = [&](int column, int row) {
    return static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch +
           static_cast<std::ptrdiff_t>(column) * bytes;
  };
  const Uint8* first = at(area.x, area.y);
  for (int row = area.y; row < area.y + area.h; ++row) {
    for (int column = area.x; column < area.x + area.w; ++column) {
      // Compares stored bytes, not colours: two palette entries of the same colour count as
      // different, which gives no answer rather than a wrong one.
      if (std::memcmp(at(column, row), first, static_cast<std::size_t>(bytes)) != 0) {
        return std::nullopt;
      }
    }
  }
  Uint32 value = 0;
  std::memcpy(&value, first, static_cast<std::size_t>(std::min(bytes, 4)));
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
  // Having no table is not an error: every border is then 0.
  if (!stream) {
    return;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the object test
  // below also catches.
  const nlohmann::json table = nlohmann::json::parse(stream, nullptr, false);
  if (!table.is_object()) {
    Log::Warning("sprites: ", file.string(), " is not a JSON object; sprites are drawn whole");
    return;
  }
  for (const auto& [name, value] : table.items()) {
    // 12 is kept, while 0, -3, 12.0 and "12" are refused with a warning.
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

const std::array<std::optional<SDL_Color>, 9>* SdlSpriteCache::SliceColors(std::string_view name) const {
  const auto found = slice_colors_.find(name);
  // Points into the map, whose nodes stay in place when other sprites are added.
  return found != slice_colors_.end() ? &found->second : nullptr;
}

void SdlSpriteCache::FindColors(std::string_view name, SDL_Surface& surface) {
  // Without the lock the pixels may not be readable; the sprite then just has no known colours.
  if (SDL_LockSurface(&surface) != 0) {
    return;
  }
  if (const std::optional<SDL_Color> color = SameColorIn(surface, {0, 0, surface.w, surface.h})) {
    uniform_colors_.insert_or_assign(std::string(name), *color);
  }
  if (const int border = Border(name); border > 0) {
    std::array<std::optional<SDL_Color>, 9> colors;
    const std::array<SDL_Rect, 9> cells = SdlNineSlice::Sources(surface.w, surface.h, border);
    // Keeps the order of the cells, so colors[i] belongs to cells[i].
    std::transform(cells.begin(), cells.end(), colors.begin(),
                   [&surface](const SDL_Rect& cell) { return SameColorIn(surface, cell); });
    slice_colors_.insert_or_assign(std::string(name), colors);
  }
  SDL_UnlockSurface(&surface);
}

// Destroys the textures through their renderer, so the cache must go before the renderer does.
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
  // Must overwrite: the name may already hold the null of an earlier miss, which emplace would
  // keep.
  textures_.insert_or_assign(std::string(name), texture);
  return texture;
}

// The caller owns the surface. A given picture is the only source tried: if it fails to decode,
// the file is not used instead.
SDL_Surface* SdlSpriteCache::Decode(std::string_view name, const SpritePicture* picture) const {
  if (picture != nullptr) {
    SDL_RWops* stream =
        SDL_RWFromConstMem(picture->encoded.data(), static_cast<int>(picture->encoded.size()));
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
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
  if (texture != nullptr) {
    // Has to happen before the surface is freed, since the texture's pixels are not read back.
    FindColors(name, *surface);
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
