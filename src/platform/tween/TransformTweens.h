#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/RotationTweenDriver.h"
#include "platform/tween/ShakeTweenDriver.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"

#include <memory>
#include <vector>

namespace platform {

enum class Axis { X, Y, Z };

// Starts tweens on one transform with the manager that runs them. Every tween made here targets the
// transform: KillTarget(&transform) or Kill() stops them, and they stop by themselves, without callbacks,
// once the transform's object is destroyed. Space::Self works on local values, Space::World on world ones.
// Relative ends come from SetRelative() on the returned tween.
class TransformTweens {
 public:
  TransformTweens(TweenManager& tweens, Transform& transform) : tweens_(tweens), transform_(transform) {}

  std::shared_ptr<Tweener> Move(Vector3 end, float duration, Space space = Space::World) const;
  // One coordinate; the other two follow whatever else moves them meanwhile.
  std::shared_ptr<Tweener> MoveAxis(Axis axis, double end, float duration, Space space = Space::World) const;
  // From the current position through the waypoints; a quadratic Bezier takes the control and end points.
  std::shared_ptr<Tweener> MovePath(std::vector<Vector3> waypoints, float duration, PathType type,
                                    int resolution = 10, Space space = Space::World) const;

  // Local scale.
  std::shared_ptr<Tweener> Scale(Vector3 end, float duration) const;
  std::shared_ptr<Tweener> Scale(double uniform_end, float duration) const;
  std::shared_ptr<Tweener> ScaleAxis(Axis axis, double end, float duration) const;
  // Shakes the local scale around its value at the start and brings it back.
  std::shared_ptr<Tweener> ShakeScale(float duration, ShakeSettings settings) const;

  std::shared_ptr<Tweener> Rotate(Vector3 end_degrees, float duration, RotateMode mode = RotateMode::Shortest,
                                  Space space = Space::Self) const;

  // Kills every tween that targets this transform; returns how many.
  int Kill(bool complete = false) const;

 private:
  std::shared_ptr<Tweener> Targeted(std::shared_ptr<Tweener> tween) const;

  TweenManager& tweens_;
  Transform& transform_;
};

}  // namespace platform
