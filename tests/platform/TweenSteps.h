#pragma once

#include "platform/tween/TweenManager.h"

#include <cmath>

namespace platform {

// Steps the manager in equal frames of scaled and real time until `seconds` have passed.
inline void RunFor(TweenManager& tweens, float seconds, float frame = 1.0f / 60.0f) {
  const int frames = static_cast<int>(std::lround(seconds / frame));
  for (int i = 0; i < frames; ++i) {
    tweens.Update(frame, frame);
  }
}

// A float held by the test with a getter and a setter that count the writes.
struct TweenedFloat {
  float value = 0.0f;
  int writes = 0;

  std::function<float()> Getter() {
    return [this] { return value; };
  }
  std::function<void(float)> Setter() {
    return [this](float v) {
      value = v;
      ++writes;
    };
  }
};

}  // namespace platform
