/*
 * Starts SDL, then its font and image libraries, and shuts them down in the opposite order. Only a
 * failure of SDL itself stops Open; the other two results are kept so the destructor quits just
 * what started.
 */
#include "platform/sdl/SdlLibrary.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

bool InitVideo(bool headless) {
  if (!headless) {
    return SDL_Init(kSubsystems) == 0;
  }
  // Overrides SDL_VIDEODRIVER too: a headless run must never reach for a display.
  for (const char* driver : {"offscreen", "dummy"}) {
    // The hint must be set before SDL_Init, which chooses the driver; each failed start moves on
    // to the next name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_Init(kSubsystems) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlLibrary> SdlLibrary::Open(bool headless) {
  if (!InitVideo(headless)) {
    Log::Error("SDL did not start: ", SDL_GetError());
    return nullptr;
  }
  const bool has_fonts = TTF_Init() == 0;
  if (!has_fonts) {
    Log::Error("SDL_ttf did not start (", TTF_GetError(), "); labels are not drawn");
  }
  // IMG_Init returns the formats that are ready, so the PNG bit is tested rather than zero.
  const bool has_images = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!has_images) {
    Log::Error("SDL_image did not start (", IMG_GetError(), "); sprites are drawn as their rectangles");
  }
  return std::unique_ptr<SdlLibrary>(new SdlLibrary(has_fonts, has_images));
}

SdlLibrary::~SdlLibrary() {
  if (has_images_) {
    IMG_Quit();
  }
  if (has_fonts_) {
    TTF_Quit();
  }
  SDL_QuitSubSystem(kSubsystems);
  SDL_Quit();
}

}  // namespace platform
