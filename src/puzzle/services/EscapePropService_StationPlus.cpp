/*
 * Adds the extra sub-station in two steps: Perform accepts the request and locks input, and a task
 * resumed on the next frame changes the data, tells the view and unlocks. The pending flag bridges
 * the two, because the runtime-added count can only rise in the second step.
 */
#include "puzzle/services/EscapePropService_StationPlus.h"

#include "platform/task/TaskAwaitables.h"

namespace escape {

namespace {

constexpr int kStationPlusSeats = 32;
const char* const kStationPlusLockReason = "stationplus";

}  // namespace

void EscapePropService_StationPlus::Release() {
  perform_task_.Stop();
  is_perform_pending_ = false;
}

bool EscapePropService_StationPlus::IsUseEnable() const {
  return IsInitialised() && !is_perform_pending_ && Parent().Data().StationData().RuntimeAddedCount() <= 0;
}

bool EscapePropService_StationPlus::Perform() {
  if (!IsUseEnable()) {
    return false;
  }
  is_perform_pending_ = true;
  Parent().Seam().Controller->SetInteractEnable(false, kStationPlusLockReason);
  perform_task_ = Parent().Seam().Tasks->StartTask(WaitStateReadyPerform());
  return true;
}

platform::Task EscapePropService_StationPlus::WaitStateReadyPerform() {
  co_await platform::NextFrame();
  is_perform_pending_ = false;
  EscapeDataManager& data = Parent().Data();
  // The level may have ended during the wait; then no block is added and the prop stays unspent,
  // but the input lock is still lifted below.
  if (!data.GameStateData().IsAlreadyFailOrSuccess()) {
    const EscapeSubStationData& added = data.StationData().AddNewEmptySubstation(kStationPlusSeats);
    if (IEscapeStationView* view = Parent().Seam().StationView) {
      view->RuntimeAddSubStation32(added.Id());
    }
    data.SetUsedProp(PropType::StationPlus);
  }
  Parent().Seam().Controller->SetInteractEnable(true, kStationPlusLockReason);
}

}  // namespace escape
