#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

// A sphere around a local centre; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  double Radius() const { return radius_; }
  void SetRadius(double radius) { radius_ = radius; }

  std::optional<double> Raycast(const Ray& ray) const override;

 private:
  Vector3 center_;
  double radius_ = 0.5;
};

}  // namespace platform
