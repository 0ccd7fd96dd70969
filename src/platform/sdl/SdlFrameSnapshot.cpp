/*
 * Keeps a copy of the target's pixels as they stood after a number of leading draw commands, and
 * puts them back later. Take fills one of two stores: the byte copy when the target's surface lies
 * in memory at the output size, else a streaming texture read back from the renderer. Put picks
 * its store by whether the byte copy is empty. The command count marks the kept pixels as usable,
 * so it is zeroed before a Take and after a Put that fails.
 */
#include "platform/sdl/SdlFrameSnapshot.h"

#include "platform/core/Log.h"

#include <cstring>
#include <utility>

namespace platform {
namespace {

// The bytes of one row of the surface's pixels.
std::size_t RowBytes(const SDL_Surface& surface) {
  return static_cast<std::size_t>(surface.w) * surface.format->BytesPerPixel;
}

}  // namespace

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
  copy_.swap(other.copy_);
}

// A texture of the right size is used again, so repeated takes at one size allocate nothing.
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
  // With the size zeroed, Pixels() reports none and the next call tries again.
  if (texture_ == nullptr) {
    width_ = 0;
    height_ = 0;
    return false;
  }
  // Put must replace what lies on the target, not mix with it.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlFrameSnapshot::TakeFrom(const SDL_Surface& surface) {
  const std::size_t row = RowBytes(surface);
  copy_.resize(row * static_cast<std::size_t>(surface.h));
  for (int y = 0; y < surface.h; ++y) {
    // Copied row by row because the surface's pitch may be longer than a row's pixels, while the
    // copy is packed without gaps.
    std::memcpy(copy_.data() + row * static_cast<std::size_t>(y),
                static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                row);
  }
}

void SdlFrameSnapshot::PutInto(SDL_Surface& surface, const SDL_Rect* region) const {
  const std::size_t row = RowBytes(surface);
  SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect inside = whole;
  // Cutting the region to the surface keeps each copied row inside both buffers: x -5 and width 20
  // become x 0 and width 15. A region wholly outside copies nothing.
  if (region != nullptr && SDL_IntersectRect(region, &whole, &inside) == SDL_FALSE) {
    return;
  }
  const std::size_t pixel = surface.format->BytesPerPixel;
  const std::size_t left = static_cast<std::size_t>(inside.x) * pixel;
  const std::size_t bytes = static_cast<std::size_t>(inside.w) * pixel;
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    std::memcpy(static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch + left,
                copy_.data() + row * static_cast<std::size_t>(y) + left, bytes);
  }
}

bool SdlFrameSnapshot::Take(std::size_t commands) {
  // Dropped first, so a failed take cannot leave a count that vouches for old pixels.
  commands_ = 0;
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  if (SDL_Surface* surface = target_.PixelsInMemory(); surface != nullptr && SDL_MUSTLOCK(surface) == 0 &&
                                                       surface->w == size.width &&
                                                       surface->h == size.height) {
    // What SDL has queued belongs to these pixels.
    SDL_RenderFlush(&target_.Renderer());
    TakeFrom(*surface);
    width_ = size.width;
    height_ = size.height;
    commands_ = commands;
    return true;
  }
  // An empty copy sends Put to the texture.
  copy_.clear();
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
  if (SDL_Surface* surface = target_.PixelsInMemory(); !copy_.empty() && surface != nullptr) {
    // After a resize the rows no longer line up, so the kept pixels are given up.
    if (size.width != width_ || size.height != height_ || surface->w != width_ || surface->h != height_) {
      commands_ = 0;
      return false;
    }
    // Nothing SDL has queued may land on them afterwards.
    SDL_RenderFlush(&target_.Renderer());
    PutInto(*surface, region);
    return true;
  }
  // The region is both source and destination: the texture has the target's size, so pixels return
  // to where they were read.
  if (size.width != width_ || size.height != height_ ||
      SDL_RenderCopy(&target_.Renderer(), texture_, region, region) != 0) {
    commands_ = 0;
    return false;
  }
  return true;
}

}  // namespace platform
