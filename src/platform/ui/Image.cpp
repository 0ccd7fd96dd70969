/*
 * Keeps the fill share within range and puts an alpha threshold before the inherited rectangle
 * test.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace platform {

void Image::SetFillAmount(double amount) {
  fill_amount_ = std::clamp(amount, 0.0, 1.0);
}

bool Image::IsHitAt(Vector2 point) const {
  return alpha_hit_threshold_ <= kSpriteAlpha && Graphic::IsHitAt(point);
}

}  // namespace platform
