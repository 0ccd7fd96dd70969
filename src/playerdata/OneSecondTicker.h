#pragma once

namespace escape {

// The request managers' clock: frame time accumulates, and once it reaches a second it starts again from 0
// (the rest is dropped), so ticks come roughly once a second and stop while the time scale is 0.
class OneSecondTicker {
 public:
  static constexpr float kCheckTimeInterval = 1.0f;

  // True when this frame completes a tick.
  bool Advance(float scaled_delta_seconds);

 private:
  float duration_ = 0.0f;
};

}  // namespace escape
