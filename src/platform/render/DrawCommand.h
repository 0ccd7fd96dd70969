#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/TextAlignment.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What a window backend draws, in screen pixels from the bottom left. Quads list their corners bottom left,
// top left, top right, bottom right. Colours already carry the canvas groups' alpha.

// An image over its rectangle; no sprite means a plain rectangle. fill_amount is the share to draw. A clip,
// when set, is the screen rectangle (from the enclosing RectMasks) outside which nothing of it is drawn.
struct ImageDraw {
  std::array<Vector2, 4> corners;
  Color color;
  std::string sprite;
  std::string material;
  double fill_amount = 1;
  std::optional<Rect> clip;
};

struct GlyphDraw {
  char32_t code = 0;
  std::array<Vector2, 4> corners;
  std::array<Color, 4> colors;
};

// A label: its rectangle, its style, and the glyphs it shows now (hidden characters left out).
struct TextDraw {
  std::array<Vector2, 4> corners;
  Color color;
  double font_size = 0;
  TextAlignment alignment = TextAlignment::TopLeft;
  std::string font_asset;
  std::vector<GlyphDraw> glyphs;
  std::optional<Rect> clip;
};

// A board shape projected by the camera: a convex outline, with a hole for rings. depth is the distance in
// front of the camera, for far-to-near order.
struct ShapeDraw {
  ShapeKind kind = ShapeKind::Quad;
  Color color;
  std::vector<Vector2> outline;
  std::vector<Vector2> hole;
  double depth = 0;
};

using DrawCommand = std::variant<ImageDraw, TextDraw, ShapeDraw>;

}  // namespace platform
