/*
 * Turns the loop time from the base class into an eased fraction for the driver, if there is one.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace platform {

Tweener::Tweener(std::unique_ptr<TweenDriver> driver, float duration)
    : Tween(Ease()), driver_(std::move(driver)), duration_(std::max(0.0f, duration)) {}

Tweener& Tweener::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

void Tweener::Begin() {
  if (driver_) {
    driver_->Capture(relative_);
  }
}

void Tweener::Render(double, double to, int loop, bool) {
  if (!driver_) {
    return;
  }
  // A zero duration counts as fully played, which avoids dividing by zero; 0.5 s into 2 s gives
  // 0.25.
  const float fraction = duration_ > 0.0 ? static_cast<float>(to / duration_) : 1.0f;
  const int increments = Loop() == LoopType::Incremental ? loop : 0;
  driver_->Apply(GetEase().Evaluate(fraction), increments);
}

}  // namespace platform
