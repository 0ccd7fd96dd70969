#pragma once

#include "platform/render/DrawCommand.h"

#include <SDL2/SDL.h>

#include <array>
#include <optional>

namespace platform {

// The screen pixels (rows from the top) that a command can touch, with a margin for edges and rounding; none
// for one that draws nothing, as a transparent one, whatever else changed in it.
class SdlCommandBounds {
 public:
  explicit SdlCommandBounds(double output_height) : output_height_(output_height) {}

  SDL_Rect operator()(const ShapeDraw& shape) const;
  SDL_Rect operator()(const ImageDraw& image) const;
  SDL_Rect operator()(const TextDraw& text) const;
  SDL_Rect operator()(const MeshDraw& mesh) const;
  SDL_Rect Of(const DrawCommand& command) const;
  // Those of a quad (a glyph, a cell of an image) cut by the clip.
  SDL_Rect Quad(const std::array<Vector2, 4>& corners, const std::optional<Rect>& clip) const;

 private:
  static constexpr double kMargin = 2;

  template <typename Iterator>
  SDL_Rect Around(Iterator first, Iterator last, double margin, const std::optional<Rect>& clip) const;

  double output_height_;
};

}  // namespace platform
