#pragma once

#include "platform/sdl/SdlRenderTarget.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace platform {

// A resizable, high-DPI aware desktop window with a renderer that waits for the display's refresh where it
// can (the accelerated renderer with vsync, else SDL's software renderer).
class SdlWindow final : public SdlRenderTarget {
 public:
  // Null, with an error line, when no window or renderer can be made. Sizes are window pixels.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window& Window() const { return *window_; }

 protected:
  Vector2 PixelsPerWindowPixel() const override;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : SdlRenderTarget(renderer), window_(window) {}

  SDL_Window* window_;
};

}  // namespace platform
