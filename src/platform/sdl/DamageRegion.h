#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The pixels of a frame that must be drawn again, as a few rectangles that do not overlap, inside the
// screen. A rectangle that overlaps others is joined with them; past the limit, the two whose joint
// rectangle adds the fewest pixels are joined, so two small changes far apart stay two small rectangles.
class DamageRegion {
 public:
  static constexpr std::size_t kMaxRects = 8;

  explicit DamageRegion(SDL_Rect screen) : screen_(screen) {}

  // Adds the part of the rectangle on the screen; nothing when that is empty.
  void Add(const SDL_Rect& rect);
  const std::vector<SDL_Rect>& Rects() const { return rects_; }
  bool Empty() const { return rects_.empty(); }
  std::int64_t Pixels() const;
  bool Touches(const SDL_Rect& rect) const;
  // Whether the rectangle lies wholly inside one of the rectangles.
  bool Holds(const SDL_Rect& rect) const;

 private:
  // Joins the rectangle at index with every other it overlaps, until none does.
  void JoinOverlapping(std::size_t index);
  void JoinCheapestPair();

  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace platform
