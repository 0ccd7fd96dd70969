#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// A half-line; the direction is normalised on construction (a zero direction stays zero and hits nothing).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin_point, Vector3 direction_vector)
      : origin(origin_point), direction(direction_vector.Normalized()) {}

  Vector3 GetPoint(double distance) const { return origin + direction * distance; }
};

}  // namespace platform
