/*
 * Keeps a ring's hole smaller than its outline: 1.2 becomes 0.999 and -0.5 becomes 0.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>

namespace platform {

void ShapeRenderer::SetInnerRatio(double ratio) {
  constexpr double kLargestHole = 0.999;
  inner_ratio_ = std::clamp(ratio, 0.0, kLargestHole);
}

}  // namespace platform
