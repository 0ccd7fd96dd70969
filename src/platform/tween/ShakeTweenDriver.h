#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/TweenDriver.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct ShakeSettings {
  Vector3 strength;          // the largest offset on each axis
  int vibrato = 10;          // shakes per second
  float randomness = 90.0f;  // degrees a shake may turn away from straight back
  bool fade_out = true;      // shakes shrink towards the end
};

// Shakes a value around where it was when the tween began and brings it back there at the end.
class ShakeTweenDriver final : public TweenDriver {
 public:
  ShakeTweenDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                   ShakeSettings settings, std::uint32_t seed);

  void Capture(bool relative) override;
  void Apply(float eased_fraction, int increments) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  float duration_;
  ShakeSettings settings_;
  std::uint32_t seed_;
  Vector3 origin_;
  // Offsets reached at the end of each equal slice of the shake; the last one is zero.
  std::vector<Vector3> offsets_;
};

}  // namespace platform
