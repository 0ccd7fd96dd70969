#pragma once

namespace platform {

// What a Tweener animates: reads its start when the tween begins and shows an eased fraction.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // relative: the end given at creation is an offset from the start read here.
  virtual void Capture(bool relative) = 0;
  // increments: whole loops already added on top of the end (incremental loops), else 0.
  virtual void Apply(float eased_fraction, int increments) = 0;
};

}  // namespace platform
