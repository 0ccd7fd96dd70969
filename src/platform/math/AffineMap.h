#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>

namespace platform {

// A linear part and an offset: what a chain of positions, rotations and scales does to points, composed once
// and then applied to many.
struct AffineMap {
  // Rows of the linear part.
  std::array<Vector3, 3> rows{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  Vector3 offset;

  // Scales, then rotates, then moves to the position.
  static AffineMap Pose(Vector3 position, Quaternion rotation, Vector3 scale);
  // Moves by minus the position, then rotates back: the inverse of an unscaled pose.
  static AffineMap InversePose(Vector3 position, Quaternion rotation);

  Vector3 Apply(Vector3 point) const {
    return {Vector3::Dot(rows[0], point) + offset.x, Vector3::Dot(rows[1], point) + offset.y,
            Vector3::Dot(rows[2], point) + offset.z};
  }
  // This map after the inner one.
  AffineMap operator*(const AffineMap& inner) const;
};

}  // namespace platform
