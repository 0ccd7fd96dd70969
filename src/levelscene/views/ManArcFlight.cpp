/*
 * Builds a tween that carries a man along a curve through one raised midpoint to the target.
 */
#include "levelscene/views/ManArcFlight.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace escape {

std::shared_ptr<platform::Tweener> ManArcFlight::Start(platform::TweenManager& tweens,
                                                       platform::Transform& man, platform::Vector3 to,
                                                       float duration, double arc_height) {
  // A hop from (0, 0, 0) to (4, 2, 0) at height 1 passes (2, 2, 0).
  const platform::Vector3 top = (man.Position() + to) * 0.5 + platform::Vector3{0, arc_height, 0};
  return platform::TransformTweens(tweens, man).MovePath({top, to}, duration, platform::PathType::CatmullRom);
}

}  // namespace escape
