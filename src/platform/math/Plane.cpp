/*
 * Keeps a plane as unit normal and signed distance, and solves for where a ray meets it.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace platform {

Plane::Plane(Vector3 normal, Vector3 point_on_plane)
    : normal_(normal.Normalized()), distance_from_origin_(Vector3::Dot(normal_, point_on_plane)) {}

std::optional<double> Plane::Raycast(const Ray& ray) const {
  const double facing = Vector3::Dot(normal_, ray.direction);
  constexpr double kParallel = 1e-12;
  // Also catches a zero normal or direction, whose dot product is 0, before the division below.
  if (std::abs(facing) < kParallel) {
    return std::nullopt;
  }
  const double distance = (distance_from_origin_ - Vector3::Dot(normal_, ray.origin)) / facing;
  if (distance < 0) {
    return std::nullopt;
  }
  return distance;
}

}  // namespace platform
