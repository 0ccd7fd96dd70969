/*
 * Listens for men who have finished entering a hole and takes one step of ice off the frozen holes
 * each time. The model is changed first, then a process is registered and started to show the
 * change, and its end removes it from the table.
 */
#include "puzzle/services/EscapeHoleIceService.h"

#include <vector>

#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {

void EscapeHoleIceService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  processes_.clear();
  parent.Data().Listener().HoleListeners.Add(this);
}

void EscapeHoleIceService::Release() {
  // Without Init there is no listener to remove and no parent to reach it through.
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().HoleListeners.Remove(this);
  processes_.clear();
}

void EscapeHoleIceService::OnHoleCollectManAnimEnd(int, int, int, IEscapeTileContentData&) {
  ProcessIceUpdate();
}

void EscapeHoleIceService::ProcessIceUpdate() {
  std::vector<int> hole_ids;
  for (const IEscapeTileContentData* content :
       Parent().Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    if (static_cast<const EscapeTileContent_NormalHole&>(*content).IsIceLimit()) {
      hole_ids.push_back(content->GetContentId());
    }
  }
  if (hole_ids.empty()) {
    return;
  }
  // The ids were gathered before this step, so a hole that loses its last ice now is still handed
  // to the process.
  Parent().Data().DecreaseHoleIceLock(hole_ids);
  const int key = next_process_key_++;
  // Registered before it starts: it ends inside its own start.
  const std::shared_ptr<IEscapeOneShotProcess> process = Parent().Seam().Processes->CreateHoleIce(hole_ids);
  processes_[key] = process;
  process->Start([this, key] { OnIceUpdateProcessEnd(key); });
}

void EscapeHoleIceService::OnIceUpdateProcessEnd(int process_key) {
  processes_.erase(process_key);
}

}  // namespace escape
