#pragma once

#include "platform/render/DrawList.h"
#include "platform/sdl/DamageRegion.h"
#include "platform/sdl/SdlCommandBounds.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Where the next frame's list differs from the last one drawn on the screen, and what redrawing only that
// costs. The lists must outlive this object.
class SdlFrameDamage {
 public:
  // Adds the screen rectangles of an image's copies whose texture pixels differ (none for a fill or a sprite
  // of one colour), given its bounds.
  using ImageCopies = std::function<void(const ImageDraw&, const SDL_Rect&, std::vector<SDL_Rect>&)>;

  // A list whose leading commands (hidden of them) lie under one that covers the whole screen.
  struct Shown {
    const DrawList& list;
    std::size_t hidden = 0;
  };

  SdlFrameDamage(Shown last, Shown next, SDL_Rect screen);

  // The pixels the shown commands that differ touch, in the last list or the next one: past the leading
  // commands the lists share (shared of them) and before the trailing ones they share, compared in place
  // from each list's first shown command (what lies hidden does not show).
  DamageRegion Changed(std::size_t shared) const;
  // Grows the region until each copy of the next list's commands from first on that it touches lies wholly
  // inside it: a scaled copy cut by a clip samples its texture from another start than a whole one. Fills,
  // triangles and copies of one colour are cut exactly.
  void HoldCopiesWhole(std::size_t first, const ImageCopies& image_copies, DamageRegion& region) const;
  // About the pixels drawing the region costs, from a start of the next list's commands before first, and
  // drawing the whole frame so.
  std::int64_t RegionPixels(const DamageRegion& region, std::size_t first) const;
  std::int64_t WholePixels(std::size_t first) const;
  // The next list's command's bounds.
  const SDL_Rect& Bounds(std::size_t index) const { return bounds_[index]; }
  const SdlCommandBounds& Measure() const { return measure_; }

 private:
  // How many shown commands, from the first, both lists share, given that their first shared of all do.
  std::size_t SharedShownHead(std::size_t shared) const;
  std::size_t SharedShownTail(std::size_t head) const;
  // Adds the copy to the region when it touches the region without lying inside it; whether it did.
  bool Straddles(const SDL_Rect& copy, DamageRegion& region) const;

  const DrawList& last_;
  const DrawList& next_;
  std::size_t last_hidden_;
  std::size_t next_hidden_;
  SDL_Rect screen_;
  SdlCommandBounds measure_;
  std::vector<SDL_Rect> bounds_;
};

}  // namespace platform
