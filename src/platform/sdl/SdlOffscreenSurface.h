#pragma once

#include "platform/sdl/SdlRenderTarget.h"

#include <memory>

namespace platform {

// A surface in memory drawn by SDL's software renderer: headless runs, tests and benchmarks. Needs no
// display; a window pixel is a screen pixel.
class SdlOffscreenSurface final : public SdlRenderTarget {
 public:
  // Null, with an error line, when the surface or its renderer cannot be made.
  static std::unique_ptr<SdlOffscreenSurface> Open(int width, int height);
  ~SdlOffscreenSurface() override;
  SdlOffscreenSurface(const SdlOffscreenSurface&) = delete;
  SdlOffscreenSurface& operator=(const SdlOffscreenSurface&) = delete;

  bool KeepsPresentedFrame() const override { return true; }
  SDL_Surface* PixelsInMemory() const override { return surface_.get(); }

 protected:
  Vector2 PixelsPerWindowPixel() const override { return {1, 1}; }

 private:
  SdlOffscreenSurface(SdlSurface surface, SDL_Renderer* renderer)
      : SdlRenderTarget(renderer), surface_(std::move(surface)) {}

  SdlSurface surface_;
};

}  // namespace platform
