#pragma once

#include "platform/sdl/SdlRenderTarget.h"

#include <memory>

namespace platform {

// A surface in memory drawn by SDL's software renderer: headless runs, tests and benchmarks. Needs no
// display; a window pixel is a screen pixel.
class SdlOffscreenSurface final : public SdlRenderTarget {
 public:
  // Null, with an error line, when the surface or its renderer cannot be made. One that keeps no presented
  // frame has each frame drawn whole, as a window whose buffers swap does.
  static std::unique_ptr<SdlOffscreenSurface> Open(int width, int height, bool keeps_presented_frame = true);
  ~SdlOffscreenSurface() override;
  SdlOffscreenSurface(const SdlOffscreenSurface&) = delete;
  SdlOffscreenSurface& operator=(const SdlOffscreenSurface&) = delete;

  bool KeepsPresentedFrame() const override { return keeps_presented_frame_; }
  SDL_Surface* PixelsInMemory() const override { return surface_.get(); }

 protected:
  Vector2 PixelsPerWindowPixel() const override { return {1, 1}; }

 private:
  SdlOffscreenSurface(SdlSurface surface, SDL_Renderer* renderer, bool keeps_presented_frame)
      : SdlRenderTarget(renderer),
        surface_(std::move(surface)),
        keeps_presented_frame_(keeps_presented_frame) {}

  SdlSurface surface_;
  bool keeps_presented_frame_;
};

}  // namespace platform
