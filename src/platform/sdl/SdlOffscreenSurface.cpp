/*
 * Makes a 32-bit surface in memory and a software renderer that draws straight into it, then hands
 * both to one object.
 */
#include "platform/sdl/SdlOffscreenSurface.h"

#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<SdlOffscreenSurface> SdlOffscreenSurface::Open(int width, int height,
                                                               bool keeps_presented_frame) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    Log::Error("SDL: no ", width, "x", height, " surface (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (renderer == nullptr) {
    Log::Error("SDL: no software renderer (", SDL_GetError(), ")");
    return nullptr;
  }
  return std::unique_ptr<SdlOffscreenSurface>(
      new SdlOffscreenSurface(std::move(surface), renderer, keeps_presented_frame));
}

SdlOffscreenSurface::~SdlOffscreenSurface() {
  // This body runs before the members are destroyed, so the renderer goes while the surface it
  // draws into still exists.
  SDL_DestroyRenderer(&Renderer());
}

}  // namespace platform
