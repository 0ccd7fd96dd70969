#pragma once

#include "platform/math/Vector2.h"

#include <SDL2/SDL.h>

#include <array>
#include <optional>

namespace platform {

// How a sprite with corners of border texture pixels is cut in nine cells and laid over a quad (corners
// bottom left, top left, top right, bottom right): the corners keep their shape, scaled as its canvas is (a
// pill's or a bar's round ends as its shorter side is), at most half the shown size; the edges and middle
// stretch. Cells run row by row from the bottom left.
class SdlNineSlice {
 public:
  struct Cell {
    // Bottom left, top left, top right, bottom right on the screen.
    std::array<Vector2, 4> corners;
    // The cell's share of the texture, left top and right bottom (rows run top down).
    SDL_FPoint texture_min;
    SDL_FPoint texture_max;
    // Its texture pixels.
    SDL_Rect source;
  };

  // The cells of a texture's pixels alone, for one laid over a quad of the texture's own size at scale 1.
  static std::array<SDL_Rect, 9> Sources(int width, int height, int border);
  // None when the texture or the quad has no size.
  static std::optional<std::array<Cell, 9>> Lay(const std::array<Vector2, 4>& corners, int width, int height,
                                                int border, double canvas_scale);
};

}  // namespace platform
