/*
 * Bends text by moving glyph corners in the label's layout. Bend updates the layout, measures the
 * span of the visible glyphs, turns and lifts each one by its place in that span, then pushes the
 * layout back.
 */
#include "framework/widgets/TextCircleEffect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace escape {

void TextCircleEffect::Bend() {
  platform::Label* label = GetGameObject().GetComponent<platform::Label>();
  if (label == nullptr) {
    return;
  }
  label->ForceLayoutUpdate();
  auto& characters = label->Layout().Characters();
  double min_x = std::numeric_limits<double>::max();
  double max_x = std::numeric_limits<double>::lowest();
  for (const platform::TextCharacter& character : characters) {
    if (character.is_visible) {
      min_x = std::min(min_x, character.corners[0].x);
      max_x = std::max(max_x, character.corners[2].x);
    }
  }
  // Nothing visible, or all glyphs at one x: no width to bend over.
  if (!(max_x > min_x)) {
    return;
  }
  const double middle = (min_x + max_x) / 2;
  constexpr double kToRadians = std::numbers::pi / 180;
  for (platform::TextCharacter& character : characters) {
    if (!character.is_visible) {
      continue;
    }
    // The glyph centre's place in the span, between -0.5 and 0.5 with 0 at the middle: in a span
    // from 0 to 200, a centre at 150 gives 0.25.
    const double d = ((character.corners[0].x + character.corners[2].x) / 2 - middle) / (max_x - min_x);
    double angle = 0;
    double lift = 0;
    if (use_circle_) {
      // With d 0.25, degree 45 and radius 100 the angle is 11.25 degrees and the lift about 1.92.
      angle = d * curve_degree_;
      lift = curve_radius_ * (1 - std::cos(angle * kToRadians));
    } else {
      lift = -curve_radius_ * d * d;
      // Converted to degrees, as the shared code below expects in both modes.
      angle = std::atan(-2 * curve_radius_ * d) / kToRadians;
    }
    // Corners 0 and 2 are opposite, so their mean is the centre. It is taken before the loop
    // overwrites them.
    const platform::Vector2 centre = (character.corners[0] + character.corners[2]) * 0.5;
    const double cosine = std::cos(angle * kToRadians);
    const double sine = std::sin(angle * kToRadians);
    for (platform::Vector2& corner : character.corners) {
      const platform::Vector2 offset = corner - centre;
      const platform::Vector2 turned{offset.x * cosine - offset.y * sine,
                                     offset.x * sine + offset.y * cosine};
      corner = centre + turned + platform::Vector2{center_offset_.x, lift + center_offset_.y};
    }
  }
  label->PushLayout();
}

}  // namespace escape
