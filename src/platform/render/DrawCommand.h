#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/SpritePicture.h"
#include "platform/ui/TextAlignment.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What a window backend draws, in screen pixels from the bottom left. Quads list their corners bottom left,
// top left, top right, bottom right. Colours already carry the canvas groups' alpha.

// An image over its rectangle; no sprite means a plain rectangle. A picture, when set, holds the sprite's
// image, else it is read from the resource folder. fill_amount is the share to draw. A clip, when set, is the
// screen rectangle (from the enclosing RectMasks) outside which nothing of it is drawn. canvas_scale is its
// canvas's scale to the screen: a sprite drawn in nine slices keeps its corners at that scale.
struct ImageDraw {
  std::array<Vector2, 4> corners;
  Color color;
  std::string sprite;
  std::string material;
  double fill_amount = 1;
  std::optional<Rect> clip;
  std::shared_ptr<const SpritePicture> picture;
  double canvas_scale = 1;

  // Pictures compare by identity: one loaded picture is one image.
  bool operator==(const ImageDraw&) const = default;
};

struct GlyphDraw {
  char32_t code = 0;
  std::array<Vector2, 4> corners;
  std::array<Color, 4> colors;

  bool operator==(const GlyphDraw&) const = default;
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

  bool operator==(const TextDraw&) const = default;
};

// A wider copy of a shape in one colour, drawn under it: pixel_width screen pixels beyond its edge.
struct ShapeOutlineMark {
  Color color;
  double pixel_width = 0;

  bool operator==(const ShapeOutlineMark&) const = default;
};

// A board shape projected by the camera: a convex outline, with a hole for rings. depth is the distance in
// front of the camera, for far-to-near order within the shape's sorting order. render_layer is its object's,
// for the render features that pick shapes by layer; outline_mark is set by such a feature or by an outline
// material of the shape (see Material).
struct ShapeDraw {
  ShapeKind kind = ShapeKind::Quad;
  Color color;
  std::vector<Vector2> outline;
  std::vector<Vector2> hole;
  double depth = 0;
  int sorting_order = 0;
  std::string render_layer;
  std::optional<ShapeOutlineMark> outline_mark;

  bool operator==(const ShapeDraw&) const = default;
};

// A UI graphic's own triangles in one colour (see MeshGraphic): three screen points a triangle.
struct MeshDraw {
  std::vector<Vector2> triangles;
  Color color;
  std::optional<Rect> clip;

  bool operator==(const MeshDraw&) const = default;
};

using DrawCommand = std::variant<ImageDraw, TextDraw, ShapeDraw, MeshDraw>;

}  // namespace platform
