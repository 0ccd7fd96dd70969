/*
 * Keeps the marker lights under two indexes of weak handles, by man and by group. The man index
 * serves replacement and the immediate ClearAll, while the group index serves the removal that
 * plays an effect first.
 */
#include "levelscene/processes/MultiManLightProcess.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/MultiLightMono.h"
#include "platform/core/GameObject.h"

namespace escape {

void MultiManLightProcess::CreateMultiLight(const TileCoord& coord, int man_id, int group_id) {
  EscapeWorldZoneMono& world = scene_.World;
  if (world.Map == nullptr) {
    return;
  }
  platform::GameObject* object = scene_.Loader.Instantiate(kTemplate, world.EffectRoot);
  if (object == nullptr) {
    return;
  }
  object->GetTransform().SetPosition(world.Map->CalculateTileCoordWorldPosition(coord));
  auto* light = object->GetComponent<MultiLightMono>();
  if (light == nullptr) {
    return;
  }
  // For a new man operator[] adds an empty handle, so there is nothing to destroy.
  if (platform::GameObject* earlier = lights_by_man_[man_id].Get(); earlier != nullptr && earlier != object) {
    earlier->Destroy();
  }
  lights_by_man_[man_id] = object->Handle();
  lights_by_group_[group_id].emplace_back(man_id, object->Handle());
  light->PlayLoopEffect();
}

void MultiManLightProcess::RemoveMultiLightsByGroup(int group_id) {
  const auto group = lights_by_group_.find(group_id);
  if (group == lights_by_group_.end()) {
    return;
  }
  // The list leaves the map before any effect starts, so a repeated request for the same group
  // finds nothing. MultiManProcess counts on this, since each man of a group asks.
  const auto lights = std::move(group->second);
  lights_by_group_.erase(group);
  for (const auto& [man_id, handle] : lights) {
    lights_by_man_.erase(man_id);
    platform::GameObject* object = handle.Get();
    auto* light = object != nullptr ? object->GetComponent<MultiLightMono>() : nullptr;
    if (light != nullptr) {
      // The light outlives its index entries until the effect ends, so the callback carries its
      // own weak handle and destroys the object only if it still exists.
      light->PlayDisappearEffect([handle = handle] {
        if (platform::GameObject* gone = handle.Get()) {
          gone->Destroy();
        }
      });
    }
  }
}

// Destroys without the disappear effect, also from the destructor. Lights already fading after a
// group removal have left the man index and are not touched here.
void MultiManLightProcess::ClearAll() {
  for (const auto& [man_id, handle] : lights_by_man_) {
    if (platform::GameObject* object = handle.Get()) {
      object->Destroy();
    }
  }
  lights_by_man_.clear();
  lights_by_group_.clear();
}

}  // namespace escape
