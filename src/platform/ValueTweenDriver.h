#pragma once

#include "platform/TweenDriver.h"

#include <functional>
#include <utility>

namespace platform {

inline float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

// Drives any value with a Lerp (float, Vector2, Vector3, Color) through a getter and a setter.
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
    setter_(Lerp(start_, end_, eased_fraction + static_cast<float>(increments)));
  }

 private:
  std::function<Value()> getter_;
  std::function<void(Value)> setter_;
  Value start_{};
  Value end_;
};

}  // namespace platform
