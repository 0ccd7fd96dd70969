#pragma once

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {
class ShapeRenderer;
}

namespace escape {

// The ground under the whole screen: its background is stretched to what the main camera sees.
class EscapeWorldEdgeMono final : public platform::Component {
 public:
  // The ground points under the screen's lower-left corner, centre and upper-right corner at this object's
  // height (zero where a ray misses).
  void CalculateWorldBounds();
  void AdaptScreen();

  platform::ShapeRenderer* _bgSprite = nullptr;
  platform::Vector3 LeftBottom;
  platform::Vector3 Middle;
  platform::Vector3 RightTop;
  platform::Ray MiddleRay;

 private:
  struct ScreenGround {
    platform::Vector3 left_bottom;
    platform::Vector3 middle;
    platform::Vector3 right_top;
    platform::Ray middle_ray;
  };
  static ScreenGround ProjectScreen(double ground_y);
};

}  // namespace escape
