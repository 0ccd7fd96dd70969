#pragma once

#include "platform/sdl/SdlRenderTarget.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The target's pixels after a frame's first commands, for a later frame that begins with the same commands
// to start from them instead of drawing those again. Taking them reads the target back, which only SDL's
// software renderer does as a plain copy in memory; a target whose pixels lie in memory is copied straight.
// The target must outlive this object.
class SdlFrameSnapshot {
 public:
  explicit SdlFrameSnapshot(SdlRenderTarget& target) : target_(target) {}
  ~SdlFrameSnapshot();
  SdlFrameSnapshot(const SdlFrameSnapshot&) = delete;
  SdlFrameSnapshot& operator=(const SdlFrameSnapshot&) = delete;

  // How many leading commands the kept pixels hold; 0 when none are kept.
  std::size_t Commands() const { return commands_; }
  // Keeps the pixels drawn so far as those of the first commands; false, keeping none, when they cannot be
  // read (logged once).
  bool Take(std::size_t commands);
  // Copies the kept pixels inside the region (the whole target without one) over the target's, unblended;
  // false when none are kept or the copy failed.
  bool Put(const SDL_Rect* region = nullptr);
  void Forget() { commands_ = 0; }
  // Trades kept pixels with another snapshot of the same target.
  void Swap(SdlFrameSnapshot& other);
  // The pixels a Put covers.
  std::int64_t Pixels() const { return static_cast<std::int64_t>(width_) * height_; }

 private:
  // A texture of the target's size; false when none can be made.
  bool Fit(int width, int height);
  // Copies the rows of the surface the target draws into into the kept pixels, or back inside the region
  // (all of them without one).
  void TakeFrom(const SDL_Surface& surface);
  void PutInto(SDL_Surface& surface, const SDL_Rect* region) const;

  SdlRenderTarget& target_;
  SDL_Texture* texture_ = nullptr;
  // The kept pixels, for a target whose pixels lie in memory, row after row.
  std::vector<Uint8> copy_;
  int width_ = 0;
  int height_ = 0;
  std::size_t commands_ = 0;
  bool failure_logged_ = false;
};

}  // namespace platform
