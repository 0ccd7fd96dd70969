/*
 * Keeps at most one world zone alive behind a single static manager. LoadWorld builds the zone or
 * returns the held one, and UnloadWorld tears it down and clears the pointer, so both can be
 * repeated.
 */
#include "levelscene/EscapeWorldManager.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

EscapeWorldManager& EscapeWorldManager::Create(EscapeSceneResLoader& loader) {
  // Must precede the reset: the manager has no destructor that unloads, so replacing it first
  // would leave the old zone's object behind.
  Destroy();
  instance_.reset(new EscapeWorldManager(loader));
  return *instance_;
}

void EscapeWorldManager::Destroy() {
  if (instance_ != nullptr) {
    instance_->UnloadWorld();
  }
}

EscapeWorldZoneMono* EscapeWorldManager::LoadWorld() {
  if (world_zone_ != nullptr) {
    return world_zone_;
  }
  platform::GameObject* object = loader_.Instantiate(kWorldZoneTemplate, nullptr);
  EscapeWorldZoneMono* zone = object != nullptr ? object->GetComponent<EscapeWorldZoneMono>() : nullptr;
  if (zone == nullptr) {
    platform::Log::Error("EscapeWorldManager: template ", kWorldZoneTemplate,
                         " gives no EscapeWorldZoneMono");
    if (object != nullptr) {
      // The object was built but lacks the component, so it is removed rather than left in the
      // scene.
      object->Destroy();
    }
    return nullptr;
  }
  zone->OnCreateZone();
  world_zone_ = zone;
  return world_zone_;
}

void EscapeWorldManager::UnloadWorld() {
  if (world_zone_ == nullptr) {
    return;
  }
  // The zone gets its notice while its object still exists; the pointer is cleared last.
  world_zone_->OnWillDestroy();
  world_zone_->GetGameObject().Destroy();
  world_zone_ = nullptr;
}

}  // namespace escape
