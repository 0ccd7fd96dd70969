#pragma once

#include "platform/tween/TweenDriver.h"

#include <functional>
#include <utility>

namespace platform {

// Drives a value with arithmetic (float, double, Vector2, Vector3, Color) through a getter and a setter. The
// fraction is not clamped, so overshooting eases carry past the end.
template <typename Value>
class ValueTweenDriver final : public TweenDriver {
 public:
  ValueTweenDriver(std::function<Value()> getter, std::function<void(Value)> setter, Value end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Capture(bool relative) override {
    start_ = getter_();
    if (relative) {
      end_ = start_ + end_;
    }
  }

  void Apply(float eased_fraction, int increments) override {
    const double fraction = static_cast<double>(eased_fraction) + increments;
    setter_(static_cast<Value>(start_ + (end_ - start_) * fraction));
  }

 private:
  std::function<Value()> getter_;
  std::function<void(Value)> setter_;
  Value start_{};
  Value end_;
};

}  // namespace platform
