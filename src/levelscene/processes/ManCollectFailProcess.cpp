/*
 * Supplies the dead-pool variant of the task-queue carrier: where it hovers, how a man boards and
 * how it leaves. The constructor places it over the station, Board passes each man to it,
 * OnSubmitted plays its appearance and SendOff starts the trip that ends in FireEnd.
 */
#include "levelscene/processes/ManCollectFailProcess.h"

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"

namespace escape {
namespace {

constexpr platform::Vector3 kAboveStation{0, 1.2, 0};

// Without a station view the origin is used, which puts the carrier at (0, 1.2, 0); a station at
// (2, 0, 3) gives (2, 1.2, 3).
platform::Vector3 StationPlace(const EscapeWorldZoneMono& world) {
  return world.Station != nullptr ? world.Station->GetTransform().Position() : platform::Vector3{};
}

}  // namespace

ManCollectFailProcess::ManCollectFailProcess(const EscapeCarrierSceneParts& scene, int first_man_id)
    : TaskQueueCarrierProcess(scene, UfoType::Dead, StationPlace(scene.World) + kAboveStation, first_man_id,
                              kStep, true) {
  if (EscapeUFOMono* carrier = Carrier()) {
    carrier->PlayAppearAni(true);
    carrier->GetGameObject().SetActive(false);
  }
}

void ManCollectFailProcess::Board(const CarrierTask& /*task*/, EscapeManMono& man) {
  EscapeWorldZoneMono& world = scene_.World;
  // A function is passed instead of a position, so the station's place is read when the carrier
  // asks for it.
  Carrier()->HandleManEnter(man, [&world] { return StationPlace(world); });
}

void ManCollectFailProcess::OnSubmitted() {
  Carrier()->PlayAppearAni(true);
}

void ManCollectFailProcess::SendOff() {
  std::weak_ptr<TaskQueueCarrierProcess> self = weak_from_this();
  // The second callback is left empty: no delayed destruction is requested here, unlike in the
  // goal and station carriers.
  Carrier()->ToDead(
      [self] {
        if (auto process = self.lock()) {
          std::static_pointer_cast<ManCollectFailProcess>(process)->FireEnd();
        }
      },
      {});
}

}  // namespace escape
