#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace platform {

// An axis-aligned box by centre and half extents.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2; }
  // Faces count as inside.
  bool Contains(Vector3 point) const;
  // The ray parameter where origin + t · direction enters the box (0 when the origin is inside); nothing
  // when it misses. The direction need not be normalised: t is then in units of its length. A flat box
  // (a zero extent) still works, as the ground does.
  std::optional<double> IntersectRay(Vector3 origin, Vector3 direction) const;
  std::optional<double> IntersectRay(const Ray& ray) const { return IntersectRay(ray.origin, ray.direction); }
};

}  // namespace platform
