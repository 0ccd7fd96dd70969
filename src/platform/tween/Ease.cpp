/*
 * Maps a progress fraction to an eased one, through a custom curve when one is set and otherwise
 * through the formula of the chosen type. The fraction is used as given, without clamping.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

float EvaluateType(EaseType type, float t) {
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseType::OutSine:
      return std::sin(t * kPi / 2.0f);
    case EaseType::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case EaseType::InQuad:
      return t * t;
    case EaseType::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case EaseType::InOutQuad:
      // The halves meet at 0.5 and mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case EaseType::InCubic:
      return t * t * t;
    case EaseType::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case EaseType::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case EaseType::InBack:
      // The subtracted square pulls the result below zero early on: 0.5 gives about -0.088.
      // Callers must accept values outside 0 to 1.
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case EaseType::OutBack: {
      // Shifting by one makes u run from -1 to 0, so the curve passes 1 and then settles back on
      // it.
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case EaseType::InOutBack: {
      const float c = kBackInOutOvershoot;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
  }
  // A value that matches no case falls back to linear.
  return t;
}

}  // namespace

float Ease::Evaluate(float fraction) const {
  // The curve takes precedence, and the type is then ignored.
  if (curve_) {
    return curve_->Evaluate(fraction);
  }
  return EvaluateType(type_, fraction);
}

}  // namespace platform
