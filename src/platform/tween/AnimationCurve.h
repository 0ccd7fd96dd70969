#pragma once

#include <vector>

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;
  float out_tangent = 0.0f;
};

// A keyframed curve evaluated by cubic Hermite interpolation between neighbouring keys; outside the keys it
// holds the first or last value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; the order given does not matter.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
