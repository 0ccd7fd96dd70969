#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace platform {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An owned SDL surface.
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace platform
