#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"

#include <memory>

namespace platform {

// A tween of one value over a fixed duration; what it drives is the TweenDriver's business.
class Tweener final : public Tween {
 public:
  Tweener(std::unique_ptr<TweenDriver> driver, float duration);

  // The end value becomes an offset from the value read when the tween begins.
  Tweener& SetRelative(bool relative = true);

 protected:
  double LoopDuration() const override { return duration_; }
  void Begin() override;
  void Render(double from, double to, int loop, bool from_inclusive) override;
  void Release() override { driver_.reset(); }

 private:
  std::unique_ptr<TweenDriver> driver_;
  double duration_;
  bool relative_ = false;
};

}  // namespace platform
