/*
 * Intersects a ray with a sphere in world space: it projects the centre onto the ray, then steps
 * back by half the chord.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<double> SphereCollider::Raycast(const Ray& ray) const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  const double radius = radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const Vector3 to_center = transform.TransformPoint(center_) - ray.origin;
  // An origin exactly on the surface counts as inside.
  if (to_center.SqrMagnitude() <= radius * radius) {
    return std::nullopt;
  }
  const double along = Vector3::Dot(to_center, ray.direction);
  // Pythagoras gives the squared distance from the centre to the ray's line, which holds for a
  // direction of unit length.
  const double miss_squared = to_center.SqrMagnitude() - along * along;
  if (along <= 0 || miss_squared > radius * radius) {
    return std::nullopt;
  }
  // With the centre 5 along the ray, 0.3 off it and radius 0.5, this is 5 - sqrt(0.25 - 0.09) =
  // 4.6.
  return along - std::sqrt(radius * radius - miss_squared);
}

}  // namespace platform
