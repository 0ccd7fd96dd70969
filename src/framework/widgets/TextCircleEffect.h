#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace escape {

// Every frame bends the glyphs of the label on its object on an arc (useCircle) or a parabola about the
// text's middle: each glyph turns about its centre and rises by the curve's lift at its place. Text whose
// glyphs span no width is left straight.
class TextCircleEffect final : public platform::Component {
 public:
  bool UseCircle() const { return use_circle_; }
  void SetUseCircle(bool use_circle) { use_circle_ = use_circle; }
  float CurveRadius() const { return curve_radius_; }
  void SetCurveRadius(float radius) { curve_radius_ = radius; }
  float CurveDegree() const { return curve_degree_; }
  void SetCurveDegree(float degree) { curve_degree_ = degree; }
  platform::Vector2 CenterOffset() const { return center_offset_; }
  void SetCenterOffset(platform::Vector2 offset) { center_offset_ = offset; }

  // One bend of the label's current text.
  void Bend();

 protected:
  void OnUpdate() override { Bend(); }

 private:
  bool use_circle_ = true;
  float curve_radius_ = 100;
  float curve_degree_ = 45;
  platform::Vector2 center_offset_{0, 0};
};

}  // namespace escape
