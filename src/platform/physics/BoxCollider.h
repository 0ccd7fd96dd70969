#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

// A box in its object's local space (so it turns and scales with the object).
class BoxCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  std::optional<double> Raycast(const Ray& ray) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace platform
