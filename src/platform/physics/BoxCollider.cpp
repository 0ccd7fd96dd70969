#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"
#include "platform/math/Bounds.h"

namespace platform {

std::optional<double> BoxCollider::Raycast(const Ray& ray) const {
  const Transform& transform = GetTransform();
  // The ray taken into local space keeps its parameter: t local units along it are t world units.
  const Vector3 origin = transform.InverseTransformPoint(ray.origin);
  const Vector3 direction = transform.InverseTransformPoint(ray.origin + ray.direction) - origin;
  const Bounds box{center_, size_ / 2};
  const std::optional<double> distance = box.IntersectRay(origin, direction);
  if (!distance || *distance == 0) {
    return std::nullopt;
  }
  return distance;
}

}  // namespace platform
