#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace platform {
class Transform;
class Tweener;
class TweenManager;
}  // namespace platform

namespace escape {

// A man's hop from where he is to a point, over an arc of the given height (scaled seconds).
struct ManArcFlight {
  static constexpr double kArcHeight = 1.0;

  static std::shared_ptr<platform::Tweener> Start(platform::TweenManager& tweens, platform::Transform& man,
                                                  platform::Vector3 to, float duration,
                                                  double arc_height = kArcHeight);
};

}  // namespace escape
