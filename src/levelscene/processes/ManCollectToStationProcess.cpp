/*
 * Supplies the station variant of the task-queue carrier, bound to one sub-station found at
 * construction. Board puts each man under the sub-station, counts him there and gives the carrier
 * his seat as the target. OnSubmitted shows the carrier, and SendOff plays its departure, which
 * first reports the end and later removes the carrier. Without a sub-station view, boarding does
 * nothing.
 */
#include "levelscene/processes/ManCollectToStationProcess.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// Logs a missing view, so the constructor calls it once and makes its second lookup directly,
// which keeps the error to one line.
EscapeSubStation32Mono* SubStation(const EscapeCarrierSceneParts& scene, int index) {
  EscapeSubStation32Mono* view =
      scene.World.Station != nullptr ? scene.World.Station->GetChild(index) : nullptr;
  if (view == nullptr) {
    platform::Log::Error("ManCollectToStationProcess: sub-station ", index, " has no view");
  }
  return view;
}

// The offset is scaled with the sub-station, so the carrier keeps its relative height: an offset
// of 2 at a scale of 0.8 places it 1.6 away. A missing sub-station gives the origin.
platform::Vector3 CarrierPlace(EscapeSubStation32Mono* sub_station, const EscapeCarrierSceneParts& scene) {
  if (sub_station == nullptr) {
    return {};
  }
  return sub_station->GetTransform().Position() +
         scene.Loader.JumpParam().OffsetOnStation * sub_station->AdaptScale();
}

}  // namespace

ManCollectToStationProcess::ManCollectToStationProcess(const EscapeCarrierSceneParts& scene,
                                                       int sub_station_index, int first_man_id)
    : TaskQueueCarrierProcess(scene, UfoType::Station,
                              CarrierPlace(SubStation(scene, sub_station_index), scene), first_man_id, kStep,
                              false),
      sub_station_(scene.World.Station != nullptr ? scene.World.Station->GetChild(sub_station_index)
                                                  : nullptr) {}

void ManCollectToStationProcess::Board(const CarrierTask& task, EscapeManMono& man) {
  if (sub_station_ == nullptr) {
    return;
  }
  man.GetGameObject().SetParent(&sub_station_->ManRoot(), true);
  man.GetGameObject().SetActive(false);
  // The man is counted at once, while his display on the seat is given a delay of
  // kSeatDisplayDelay, so the count runs ahead of what is seen.
  sub_station_->AddOwnCount(task.ManId);
  sub_station_->LogicAddMonoContent(kSeatDisplayDelay, task.ManId, !sub_station_->IsStainColor());
  const platform::WeakHandle<platform::GameObject> station = sub_station_->GetGameObject().Handle();
  // Copied to locals so that the function below depends on neither this process nor the task, both
  // of which may be gone when it is called. The weak handle is tested before the raw pointer is
  // used, and a destroyed sub-station gives the origin.
  EscapeSubStation32Mono* sub_station = sub_station_;
  const int seat = task.SeatIndex;
  Carrier()->HandleManEnter(man, [station, sub_station, seat] {
    return station.Get() != nullptr ? sub_station->GetSeatWorldPosition(seat) : platform::Vector3{};
  });
}

void ManCollectToStationProcess::OnSubmitted() {
  Carrier()->PlayAppearAni(false);
}

void ManCollectToStationProcess::SendOff() {
  std::weak_ptr<TaskQueueCarrierProcess> self = weak_from_this();
  Carrier()->PlayDisappearAni(
      ManIds(),
      [self] {
        // Casting an empty pointer gives an empty one, so a single test covers a process that is
        // already gone.
        if (auto process = std::static_pointer_cast<ManCollectToStationProcess>(self.lock())) {
          process->FireEnd();
        }
      },
      [self] {
        if (auto process = std::static_pointer_cast<ManCollectToStationProcess>(self.lock())) {
          // The process stays for kDestroyAfter once this callback comes, apart from the end
          // reported above.
          process->WillKillAndDestroyAfter(kDestroyAfter);
        }
      });
}

}  // namespace escape
