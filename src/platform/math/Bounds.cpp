/*
 * Tests points and rays against the box's two corners. The ray test clips the ray's parameter
 * range axis by axis and stops once the range is empty.
 */
#include "platform/math/Bounds.h"

#include <algorithm>
#include <array>
#include <limits>

namespace platform {

bool Bounds::Contains(Vector3 point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

std::optional<double> Bounds::IntersectRay(Vector3 origin, Vector3 direction) const {
  const std::array<double, 3> from{origin.x, origin.y, origin.z};
  const std::array<double, 3> along{direction.x, direction.y, direction.z};
  const Vector3 min_corner = Min();
  const Vector3 max_corner = Max();
  const std::array<double, 3> low{min_corner.x, min_corner.y, min_corner.z};
  const std::array<double, 3> high{max_corner.x, max_corner.y, max_corner.z};
  // Starting at 0 discards what lies behind the origin and gives 0 for an origin inside.
  double enter = 0;
  double leave = std::numeric_limits<double>::infinity();
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing would give 0 / 0 on a face.
    if (along[axis] == 0) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) {
        return std::nullopt;
      }
      continue;
    }
    // For faces at 2 and 4, origin 0 and direction 2, the range is 1 to 2; direction -2 gives -1
    // and -2, hence the swap.
    double near_t = (low[axis] - from[axis]) / along[axis];
    double far_t = (high[axis] - from[axis]) / along[axis];
    if (near_t > far_t) {
      std::swap(near_t, far_t);
    }
    enter = std::max(enter, near_t);
    leave = std::min(leave, far_t);
    if (enter > leave) {
      return std::nullopt;
    }
  }
  return enter;
}

}  // namespace platform
