#pragma once

#include "platform/tween/TweenDriver.h"

#include <functional>
#include <optional>

namespace platform {

// What an int tween hands its setter. The value is always the tweened number rounded to the nearest
// integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
enum class IntDelivery {
  EveryUpdate,      // the current value on every update, changed or not
  OnChange,         // the current value when it differs from the last one delivered; the first always
  EveryWholeValue,  // each whole value between the last delivered and the current one, in order, once
};

class IntTweenDriver final : public TweenDriver {
 public:
  IntTweenDriver(std::function<int()> getter, std::function<void(int)> setter, int end, IntDelivery delivery);

  void Capture(bool relative) override;
  void Apply(float eased_fraction, int increments) override;

 private:
  std::function<int()> getter_;
  std::function<void(int)> setter_;
  int start_ = 0;
  int end_;
  IntDelivery delivery_;
  std::optional<int> last_delivered_;
};

}  // namespace platform
