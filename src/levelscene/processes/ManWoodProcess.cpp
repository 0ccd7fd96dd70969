/*
 * Places one wood view halfway between the first and last covered cells, pressed flat, and lets it
 * grow once its men are gone. InitShow has to build the view before OnAllManRemoved can animate
 * it; the two share only a weak handle, so a missing view turns the later call into a no-op.
 */
#include "levelscene/processes/ManWoodProcess.h"

#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWoodMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace escape {

void ManWoodProcess::InitShow() {
  EscapeMapMono* map = scene_.World.Map;
  // A live view makes a repeated call do nothing, and the empty check protects front() and back()
  // below.
  if (map == nullptr || covers_.empty() || wood_.Get() != nullptr) {
    return;
  }
  EscapeComponentFactory factory(scene_.Loader);
  EscapeWoodMono* wood = factory.CreateWood(map->GetGameObject());
  if (wood == nullptr) {
    return;
  }
  const platform::Vector3 first = map->CalculateTileCoordLocalPosition(covers_.front());
  const platform::Vector3 last = map->CalculateTileCoordLocalPosition(covers_.back());
  // Half the sum is the midpoint: cells at x 2 and 4 give 3. A single cell is both front and back,
  // so the wood sits right on it.
  wood->GetTransform().SetLocalPosition((first + last) * 0.5);
  // Taps go to the men standing on it, never to the wood, which is no content of the map.
  if (auto* collider = wood->GetGameObject().GetComponent<platform::Collider>()) {
    collider->SetEnabled(false);
  }
  wood->SetPressDefaultAni();
  wood_ = platform::WeakHandle<EscapeWoodMono>(wood);
}

void ManWoodProcess::OnAllManRemoved() {
  if (EscapeWoodMono* wood = wood_.Get()) {
    wood->PlayWoodGrowAni();
  }
}

}  // namespace escape
