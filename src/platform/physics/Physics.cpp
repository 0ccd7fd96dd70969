/*
 * Finds the nearest collider a ray hits by going through the colliders found under each root
 * object of the active scene. Checks on state, trigger and layer come before the shape's own
 * Raycast, and the best hit so far is kept during the scan.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, double max_distance, std::uint32_t layer_mask,
                                           TriggerQuery triggers) const {
  std::optional<RaycastHit> nearest;
  for (const GameObject* root : engine_.ActiveScene().RootObjects()) {
    for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
      if (!collider->IsActiveAndEnabled() || (collider->IsTrigger() && triggers == TriggerQuery::Ignore)) {
        continue;
      }
      const int layer = layers_.NameToLayer(collider->GetGameObject().PhysicsLayer());
      // An unnamed layer gives -1 and must be rejected before the shift, which is undefined for a
      // negative count. Layer 5 tests bit 0x20.
      if (layer < 0 || (layer_mask & (std::uint32_t{1} << layer)) == 0) {
        continue;
      }
      const std::optional<double> distance = collider->Raycast(ray);
      // The strict comparison keeps the first collider found when two are equally far.
      if (distance && *distance <= max_distance && (!nearest || *distance < nearest->distance)) {
        nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
      }
    }
  }
  return nearest;
}

}  // namespace platform
