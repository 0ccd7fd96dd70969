#pragma once

#include "platform/render/DrawList.h"

namespace platform {

class Camera;
class Engine;
class Label;
class RectTransform;

// Builds a frame's DrawList from the active scene: every active, enabled ShapeRenderer projected by the board
// camera by sorting order and far to near (none without one; a shape reaching behind the camera's near plane
// is left out), then every drawn UI graphic in drawing order whose alpha, with its canvas groups', is above
// 0, carrying the clip of its enclosing RectMasks (a graphic clipped away entirely is left out). UI world
// space is taken as screen pixels (see CanvasScaler).
class DrawListBuilder {
 public:
  static constexpr int kCircleSegments = 32;

  static DrawList Build(const Engine& engine, const Camera* board_camera);
  // A label as the list draws it, its glyphs in screen pixels, faded by its canvas groups' alpha (no clip).
  static TextDraw LabelDraw(Label& label, const RectTransform& rect, double group_alpha);
};

}  // namespace platform
