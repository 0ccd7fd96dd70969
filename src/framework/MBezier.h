#pragma once

#include "platform/math/Vector3.h"

namespace escape {

class MBezier {
 public:
  // The quadratic Bezier point (1 - t)² p0 + 2 (1 - t) t p1 + t² p2, each axis in single precision as the
  // Bezier tweens sample it.
  static platform::Vector3 GetPoint(float t, platform::Vector3 p0, platform::Vector3 p1,
                                    platform::Vector3 p2);
};

}  // namespace escape
