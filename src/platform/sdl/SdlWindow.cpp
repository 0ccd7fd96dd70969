/*
 * Opens a window with its renderer and reports how many output pixels one window pixel covers.
 * Open makes both and hands them to the object only once both exist; the destructor releases them.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error("SDL: no window (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    Log::Info("SDL: no accelerated renderer (", SDL_GetError(), "); drawing in software");
    // Asks for no vsync here, so the log line below reads the flags the renderer really has.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    Log::Error("SDL: no renderer for the window (", SDL_GetError(), ")");
    // No SdlWindow owns the window yet, so it is destroyed by hand.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Log::Info("SDL: window ", width, "x", height, " drawn by ", info.name,
            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : " without vsync");
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(&Renderer());
  SDL_DestroyWindow(window_);
}

Vector2 SdlWindow::PixelsPerWindowPixel() const {
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const PixelSize output = OutputSize();
  // Avoids dividing by zero, also when the size query leaves the zeros above untouched.
  if (window_width <= 0 || window_height <= 0) {
    return {1, 1};
  }
  // An 800x600 window with 1600x1200 output gives {2, 2}; the casts keep fractions such as 1.5.
  return {static_cast<double>(output.width) / window_width,
          static_cast<double>(output.height) / window_height};
}

}  // namespace platform
