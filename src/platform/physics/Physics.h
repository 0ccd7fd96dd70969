#pragma once

#include "platform/math/Ray.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace platform {

class Engine;

enum class TriggerQuery { Collide, Ignore };

// Ray queries against the colliders of the engine's active scene. There is no simulation: objects are
// placed, never pushed.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  explicit Physics(const Engine& engine) : engine_(engine) {}
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  PhysicsLayers& Layers() { return layers_; }
  const PhysicsLayers& Layers() const { return layers_; }

  // The nearest active, enabled collider within max_distance whose object's layer is in the mask. Objects
  // on an unnamed layer are never hit.
  std::optional<RaycastHit> Raycast(const Ray& ray, double max_distance,
                                    std::uint32_t layer_mask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Collide) const;

 private:
  const Engine& engine_;
  PhysicsLayers layers_;
};

}  // namespace platform
