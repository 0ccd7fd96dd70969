#pragma once

#include "platform/math/Vector2.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL2/SDL.h>

#include <filesystem>

namespace platform {

// Where an SDL renderer draws: a window or a surface in memory. Screen pixels, as the draw list and the
// device use them, are the renderer's output pixels with the origin at the bottom left.
class SdlRenderTarget {
 public:
  struct PixelSize {
    int width = 0;
    int height = 0;
  };

  virtual ~SdlRenderTarget() = default;

  SDL_Renderer& Renderer() const { return *renderer_; }
  PixelSize OutputSize() const;
  // A point in window pixels from the top left (as mouse events and replays give it) in screen pixels.
  Vector2 WindowToScreen(Vector2 window_point) const;
  // The pixels drawn so far this frame (read before presenting), as ARGB8888; null with a log line when the
  // renderer cannot read them.
  SdlSurface ReadPixels() const;
  // Writes the pixels drawn so far this frame as a PNG; false with a log line naming the file when it fails.
  bool SavePng(const std::filesystem::path& file) const;
  // Whether a presented frame's pixels are still there to draw over in the next one.
  virtual bool KeepsPresentedFrame() const { return false; }
  // The surface in memory the renderer draws into, for drawing into it directly (after flushing the
  // renderer); null when it draws elsewhere.
  virtual SDL_Surface* PixelsInMemory() const { return nullptr; }

 protected:
  explicit SdlRenderTarget(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Output pixels per window pixel, across and down (above 1 on high-DPI screens).
  virtual Vector2 PixelsPerWindowPixel() const = 0;

 private:
  SDL_Renderer* renderer_;
};

}  // namespace platform
