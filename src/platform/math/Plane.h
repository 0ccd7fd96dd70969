#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace platform {

// The points p with Dot(normal, p) = distance_from_origin, normal of unit length.
class Plane {
 public:
  Plane(Vector3 normal, Vector3 point_on_plane);

  Vector3 Normal() const { return normal_; }
  // Distance along the ray to the plane; nothing when the ray runs parallel or points away from it.
  std::optional<double> Raycast(const Ray& ray) const;

 private:
  Vector3 normal_;
  double distance_from_origin_;
};

}  // namespace platform
