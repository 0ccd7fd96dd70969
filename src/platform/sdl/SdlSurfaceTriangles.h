#pragma once

#include <SDL2/SDL.h>

#include <span>

namespace platform {

// Fills triangles of coloured vertices straight into an ARGB8888 surface as SDL's software renderer fills
// them: the same pixels (vertices cut to whole pixels, pixel centres inside, top-left edges kept), the same
// colours between the vertices and the same blending, but without the temporary surface SDL makes for every
// blended triangle, and a row at a time instead of testing every pixel of the triangle's bounds.
class SdlSurfaceTriangles {
 public:
  // Whether the surface's pixels are in the layout this fills.
  static bool Fits(const SDL_Surface& surface);

  // Draws inside the clip (and the surface); the surface must fit and outlive this object.
  SdlSurfaceTriangles(SDL_Surface& surface, const SDL_Rect& clip);

  // The farthest a vertex may lie from the origin, in pixels, for its sums to stay exact.
  static constexpr float kReach = 1 << 20;

  // The triangles, index triples into the vertices, blended over what lies under them or replacing it;
  // false, drawing none, when a vertex lies beyond kReach (or is not a number) or an index names none.
  bool Fill(std::span<const SDL_Vertex> vertices, std::span<const int> indices, bool blend);

 private:
  void Fill(const SDL_Vertex& first, const SDL_Vertex& second, const SDL_Vertex& third, bool blend);

  SDL_Surface& surface_;
  SDL_Rect clip_{};
};

}  // namespace platform
