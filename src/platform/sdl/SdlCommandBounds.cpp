/*
 * Works out which pixels a draw command can touch. Of picks the overload for the command's type;
 * the overload turns away what it can tell draws nothing and passes its points to Around, which
 * takes their extent, widens it, cuts it by the clip and turns bottom-up coordinates into rows
 * from the top. A rectangle of zero size means nothing to draw, and DamageRegion::Add drops it.
 */
#include "platform/sdl/SdlCommandBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

SDL_Rect SdlCommandBounds::operator()(const ShapeDraw& shape) const {
  if (shape.outline.size() < 3 || shape.color.a <= 0) {
    return {0, 0, 0, 0};
  }
  // An outline mark 3 pixels wide gives a margin of 2 * (3 + 1) + 2 = 10 pixels; with no mark it
  // is 4.
  const double mark = shape.outline_mark ? shape.outline_mark->pixel_width : 0;
  // Offset outlines reach at most twice their distance out at a capped corner.
  return Around(shape.outline.begin(), shape.outline.end(), 2 * (mark + 1) + kMargin, std::nullopt);
}

SDL_Rect SdlCommandBounds::operator()(const ImageDraw& image) const {
  if (image.color.a <= 0 || image.fill_amount <= 0) {
    return {0, 0, 0, 0};
  }
  return Around(image.corners.begin(), image.corners.end(), kMargin, image.clip);
}

SDL_Rect SdlCommandBounds::operator()(const TextDraw& text) const {
  // One box goes around the corners of all glyphs; a text without glyphs leaves the list empty,
  // which Around answers with an empty rectangle.
  std::vector<Vector2> corners;
  for (const GlyphDraw& glyph : text.glyphs) {
    corners.insert(corners.end(), glyph.corners.begin(), glyph.corners.end());
  }
  return Around(corners.begin(), corners.end(), kMargin, text.clip);
}

SDL_Rect SdlCommandBounds::operator()(const MeshDraw& mesh) const {
  if (mesh.color.a <= 0 || mesh.triangles.size() < 3) {
    return {0, 0, 0, 0};
  }
  return Around(mesh.triangles.begin(), mesh.triangles.end(), kMargin, mesh.clip);
}

SDL_Rect SdlCommandBounds::Of(const DrawCommand& command) const {
  return std::visit(*this, command);
}

SDL_Rect SdlCommandBounds::Quad(const std::array<Vector2, 4>& corners,
                                const std::optional<Rect>& clip) const {
  return Around(corners.begin(), corners.end(), kMargin, clip);
}

template <typename Iterator>
SDL_Rect SdlCommandBounds::Around(Iterator first, Iterator last, double margin,
                                  const std::optional<Rect>& clip) const {
  if (first == last) {
    return {0, 0, 0, 0};
  }
  const auto [min_x, max_x] =
      std::minmax_element(first, last, [](Vector2 a, Vector2 b) { return a.x < b.x; });
  const auto [min_y, max_y] =
      std::minmax_element(first, last, [](Vector2 a, Vector2 b) { return a.y < b.y; });
  double left = min_x->x - margin;
  double right = max_x->x + margin;
  double bottom = min_y->y - margin;
  double top = max_y->y + margin;
  if (clip) {
    // The clip is widened by a pixel on each side, so pixels its edge only partly covers still
    // count.
    left = std::max(left, clip->x - 1);
    right = std::min(right, clip->x + clip->width + 1);
    bottom = std::max(bottom, clip->y - 1);
    top = std::min(top, clip->y + clip->height + 1);
  }
  // The points lie wholly outside the clip, so the cut has turned the sides around.
  if (right <= left || top <= bottom) {
    return {0, 0, 0, 0};
  }
  const int x = static_cast<int>(std::floor(left));
  // The top edge becomes the first row: with an output height of 100, a bottom of 20 and a top of
  // 50 give row 50 and height 30.
  const int y = static_cast<int>(std::floor(output_height_ - top));
  // Rounding goes outward on both sides: left 1.2 and right 3.1 give x 1 and width 3, the pixels 1
  // to 3.
  return {x, y, static_cast<int>(std::ceil(right)) - x,
          static_cast<int>(std::ceil(output_height_ - bottom)) - y};
}

}  // namespace platform
