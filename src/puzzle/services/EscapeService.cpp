/*
 * Builds, wires and tears down the rule services of one level. Init makes its services first and
 * only then initialises them, so a service's Init can already reach its siblings through the
 * container. AddSubServer fills the list that fixes the order of initialisation and release, plus
 * a second list of the services that animate, which IsMapContentProcessRunning polls. Two flags
 * keep Release from nesting and from running again once it has completed.
 */
#include "puzzle/services/EscapeService.h"

#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeBoxIceService.h"
#include "puzzle/services/EscapeCollectManToDeadPoolService.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeGoalCollectMapContentService.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"
#include "puzzle/services/EscapeHoleIceService.h"
#include "puzzle/services/EscapeHoleLockService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"
#include "puzzle/services/EscapeManOnMapService.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapeMapEntranceService.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_StationPlus.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeReviveService.h"
#include "puzzle/services/EscapeStationCollectMapContentService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/EscapeVictoryService.h"
#include "puzzle/services/HiddenManService.h"

namespace escape {

EscapeService::EscapeService(EscapeDataManager& data, EscapePathManager& path_manager, EscapeBufManager& bufs,
                             EscapeLevelSeam seam)
    : data_(data), path_manager_(path_manager), bufs_(bufs), seam_(seam), random_(seam.RandomSeed) {}

EscapeService::~EscapeService() {
  Release();
}

// The slot is filled before registration because services_ keeps a bare pointer to the object the
// slot owns. Refilling a slot would leave that pointer dangling, so Init may run only once per
// container.
template <typename T>
void EscapeService::Create(std::unique_ptr<T>& slot) {
  slot = std::make_unique<T>();
  AddSubServer(*slot);
}

void EscapeService::Init() {
  if (!seam_.IsComplete()) {
    throw PuzzleError("the level scene handed over an incomplete seam");
  }
  Create(input_);
  Create(hole_);
  Create(man_on_map_);
  Create(station_collect_map_content_);
  Create(goal_collect_station_);
  Create(goal_collect_map_content_);
  Create(man_after_hole_dispatch_);
  Create(goal_turn_to_next_);
  Create(victory_);
  Create(dead_pool_collect_map_content_);
  Create(fail_);
  Create(revive_);
  Create(hidden_man_);
  Create(map_entrance_);
  Create(hole_lock_);
  Create(up_down_barrier_);
  Create(prop_station_plus_);
  Create(prop_rainbow_);
  Create(prop_ufo_);
  Create(bomb_);
  Create(hole_ice_);
  Create(multi_man_);
  Create(man_wood_);
  Create(box_ice_);
  PostInit();
  multi_man_->InitFromMapData();
}

// Services attached before Init come first in this pass; one attached afterwards is not reached
// here and needs its own Init call.
void EscapeService::PostInit() {
  for (ISubService* service : services_) {
    service->Init(*this);
  }
}

void EscapeService::AddSubServer(ISubService& service) {
  services_.push_back(&service);
  // A cross-cast: the two interfaces are unrelated, so the object's runtime type decides whether
  // it also joins the animating list.
  if (auto* animating = dynamic_cast<IHasMapContentProcessService*>(&service)) {
    has_map_content_process_services_.push_back(animating);
  }
}

void EscapeService::Release() {
  // A service's Release can run inside a callback of one of its processes, and the facade may call Release
  // again from there; the inner call has nothing left to do.
  if (is_releasing_ || is_released_) {
    return;
  }
  is_releasing_ = true;
  try {
    for (ISubService* service : services_) {
      service->Release();
    }
  } catch (...) {
    // A throw leaves is_released_ false, so a later call starts again from the first service,
    // which is why each service's Release has to tolerate being repeated.
    is_releasing_ = false;
    throw;
  }
  is_releasing_ = false;
  is_released_ = true;
}

bool EscapeService::IsMapContentProcessRunning() const {
  for (const IHasMapContentProcessService* service : has_map_content_process_services_) {
    if (service->HasMapContentProcessRunning()) {
      return true;
    }
  }
  return false;
}

}  // namespace escape
