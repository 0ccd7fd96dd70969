/*
 * Answers questions about a renderer's output: its size, where a window point falls in it, and the
 * pixels drawn so far, which SavePng writes out through ReadPixels.
 */
#include "platform/sdl/SdlRenderTarget.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_image.h>

namespace platform {

SdlRenderTarget::PixelSize SdlRenderTarget::OutputSize() const {
  PixelSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
    Log::Warning("SDL: output size unknown (", SDL_GetError(), ")");
  }
  return size;
}

Vector2 SdlRenderTarget::WindowToScreen(Vector2 window_point) const {
  const Vector2 scale = PixelsPerWindowPixel();
  // Scales to output pixels, then flips the rows: with scale 2 and an output 1200 high, window y
  // 100 becomes 1200 - 200 = 1000.
  return {window_point.x * scale.x, OutputSize().height - window_point.y * scale.y};
}

SdlSurface SdlRenderTarget::ReadPixels() const {
  const PixelSize size = OutputSize();
  SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixels) {
    Log::Error("SDL: no surface for reading the frame (", SDL_GetError(), ")");
    return nullptr;
  }
  // The null rectangle reads the whole output, which the surface was made to match; its own pitch
  // is passed because rows may be padded.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) !=
      0) {
    Log::Error("SDL: the frame cannot be read (", SDL_GetError(), ")");
    return nullptr;
  }
  return pixels;
}

bool SdlRenderTarget::SavePng(const std::filesystem::path& file) const {
  const SdlSurface pixels = ReadPixels();
  if (!pixels) {
    return false;
  }
  if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
    Log::Error("screenshot ", file.string(), " not written: ", IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
