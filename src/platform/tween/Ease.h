#pragma once

#include "platform/tween/AnimationCurve.h"

#include <memory>

namespace platform {

enum class EaseType {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// How a tween maps its time fraction in [0, 1] to the value fraction: a named ease or a keyframe curve
// (evaluated unclamped, so a curve may overshoot).
class Ease {
 public:
  // Every tween that is not given an ease uses this one; sequences run linearly.
  static constexpr EaseType kDefault = EaseType::OutQuad;

  Ease() = default;
  Ease(EaseType type) : type_(type) {}  // implicit: an ease reads best as its plain kind
  explicit Ease(AnimationCurve curve) : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}

  float Evaluate(float fraction) const;
  bool IsLinear() const { return !curve_ && type_ == EaseType::Linear; }

 private:
  EaseType type_ = kDefault;
  std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace platform
