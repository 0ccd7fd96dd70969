/*
 * Keeps a short list of screen rectangles that do not overlap. Add clips and appends, then
 * restores both rules: JoinOverlapping merges until nothing touches the new rectangle, and
 * JoinCheapestPair runs while the list is longer than kMaxRects. A union can cover neighbours that
 * neither part touched, so a join is followed by another search for overlaps.
 */
#include "platform/sdl/DamageRegion.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

std::int64_t Area(const SDL_Rect& rect) {
  return static_cast<std::int64_t>(rect.w) * rect.h;
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect joined{};
  SDL_UnionRect(&a, &b, &joined);
  return joined;
}

}  // namespace

void DamageRegion::Add(const SDL_Rect& rect) {
  SDL_Rect on_screen{};
  if (SDL_IntersectRect(&rect, &screen_, &on_screen) != SDL_TRUE) {
    return;
  }
  rects_.push_back(on_screen);
  JoinOverlapping(rects_.size() - 1);
  while (rects_.size() > kMaxRects) {
    JoinCheapestPair();
  }
}

void DamageRegion::JoinOverlapping(std::size_t index) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t other = 0; other < rects_.size(); ++other) {
      if (other != index && SDL_HasIntersection(&rects_[other], &rects_[index]) == SDL_TRUE) {
        rects_[index] = Joined(rects_[index], rects_[other]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
        // Erasing an entry before the grown rectangle moves it one place down: with index 3 and
        // other 1 it is now at 2.
        index -= other < index ? 1 : 0;
        joined = true;
        // The grown rectangle may now reach entries already passed, so the search starts again
        // from the front.
        break;
      }
    }
  }
}

void DamageRegion::JoinCheapestPair() {
  std::size_t best_first = 0;
  std::size_t best_second = 1;
  std::int64_t best_cost = std::numeric_limits<std::int64_t>::max();
  for (std::size_t first = 0; first < rects_.size(); ++first) {
    for (std::size_t second = first + 1; second < rects_.size(); ++second) {
      // The cost is the pixels the union adds: 10x10 squares at x 0 and x 90 in one row join to
      // 100x10, so 1000 - 100 - 100 = 800.
      const std::int64_t cost =
          Area(Joined(rects_[first], rects_[second])) - Area(rects_[first]) - Area(rects_[second]);
      if (cost < best_cost) {
        best_cost = cost;
        best_first = first;
        best_second = second;
      }
    }
  }
  rects_[best_first] = Joined(rects_[best_first], rects_[best_second]);
  // best_second is the larger index, so this erase leaves best_first pointing at the joined
  // rectangle.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_second));
  JoinOverlapping(best_first);
}

std::int64_t DamageRegion::Pixels() const {
  std::int64_t pixels = 0;
  for (const SDL_Rect& rect : rects_) {
    // A plain sum counts no pixel twice, because the rectangles do not overlap.
    pixels += Area(rect);
  }
  return pixels;
}

bool DamageRegion::Touches(const SDL_Rect& rect) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&rect](const SDL_Rect& own) { return SDL_HasIntersection(&own, &rect) == SDL_TRUE; });
}

bool DamageRegion::Holds(const SDL_Rect& rect) const {
  return std::any_of(rects_.begin(), rects_.end(), [&rect](const SDL_Rect& own) {
    return rect.x >= own.x && rect.y >= own.y && rect.x + rect.w <= own.x + own.w &&
           rect.y + rect.h <= own.y + own.h;
  });
}

}  // namespace platform
