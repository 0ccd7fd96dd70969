#pragma once

#include "platform/core/Component.h"
#include "platform/math/Ray.h"

#include <optional>

namespace platform {

// A shape that physics rays can hit, on its object's physics layer. Switched off with SetEnabled; a trigger
// is hit only by queries that ask for triggers. A ray that starts inside the shape does not hit it.
class Collider : public Component {
 public:
  bool IsTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool is_trigger) { is_trigger_ = is_trigger; }

  // World distance along the ray to where it enters the shape; nothing when it misses.
  virtual std::optional<double> Raycast(const Ray& ray) const = 0;

 private:
  bool is_trigger_ = false;
};

}  // namespace platform
