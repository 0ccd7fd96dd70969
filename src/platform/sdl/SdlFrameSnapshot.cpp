#include "platform/sdl/SdlFrameSnapshot.h"

#include "platform/core/Log.h"

#include <utility>

namespace platform {

SdlFrameSnapshot::~SdlFrameSnapshot() {
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
  }
}

void SdlFrameSnapshot::Swap(SdlFrameSnapshot& other) {
  std::swap(texture_, other.texture_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(commands_, other.commands_);
}

bool SdlFrameSnapshot::Fit(int width, int height) {
  if (texture_ != nullptr && width == width_ && height == height_) {
    return true;
  }
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
  }
  width_ = width;
  height_ = height;
  texture_ = width > 0 && height > 0 ? SDL_CreateTexture(&target_.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_STREAMING, width, height)
                                     : nullptr;
  if (texture_ == nullptr) {
    width_ = 0;
    height_ = 0;
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

bool SdlFrameSnapshot::Take(std::size_t commands) {
  commands_ = 0;
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  void* pixels = nullptr;
  int pitch = 0;
  bool taken = Fit(size.width, size.height) && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0;
  if (taken) {
    // Read straight into the texture's own pixels.
    taken = SDL_RenderReadPixels(&target_.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(texture_);
  }
  if (!taken) {
    if (!failure_logged_) {
      failure_logged_ = true;
      Log::Warning("SDL: frame snapshot not taken (", SDL_GetError(), "); frames are drawn whole");
    }
    return false;
  }
  commands_ = commands;
  return true;
}

bool SdlFrameSnapshot::Put(const SDL_Rect* region) {
  if (commands_ == 0) {
    return false;
  }
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  if (size.width != width_ || size.height != height_ ||
      SDL_RenderCopy(&target_.Renderer(), texture_, region, region) != 0) {
    commands_ = 0;
    return false;
  }
  return true;
}

}  // namespace platform
