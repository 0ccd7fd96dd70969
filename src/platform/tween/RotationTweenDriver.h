#pragma once

#include "platform/math/Quaternion.h"
#include "platform/tween/TweenDriver.h"

#include <functional>

namespace platform {

enum class RotateMode {
  Shortest,  // to the end rotation along the shorter arc
  Absolute,  // each Euler angle from its current reading to the end angle, so 0 -> 720 turns twice
  Additive,  // the end angles are added to the current rotation, about the object's own axes
};

// Turns a rotation given as a quaternion getter and setter; the end is Euler angles in degrees.
class RotationTweenDriver final : public TweenDriver {
 public:
  RotationTweenDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                      Vector3 end_degrees, RotateMode mode);

  // Relative makes Shortest and Absolute ends offsets from the start angles; Additive always is.
  void Capture(bool relative) override;
  void Apply(float eased_fraction, int increments) override;

 private:
  std::function<Quaternion()> getter_;
  std::function<void(Quaternion)> setter_;
  Vector3 end_degrees_;
  RotateMode mode_;
  Quaternion start_;
  Vector3 start_degrees_;
  Quaternion end_;
};

}  // namespace platform
