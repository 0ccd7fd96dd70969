/*
 * Runs UpdateHole over the ids in list order, then calls on_end in the same call; an id listed
 * twice is updated twice.
 */
#include "levelscene/processes/HoleCounterProcess.h"

#include "levelscene/views/EscapeMapMono.h"

namespace escape {

void HoleCounterProcess::Start(std::function<void()> on_end) {
  if (killed_ || ended_) {
    return;
  }
  // Set before the work, so a nested Start returns at once.
  ended_ = true;
  if (map_ != nullptr) {
    for (const int hole_id : hole_ids_) {
      if (map_->FindHoleView(hole_id) != nullptr) {
        UpdateHole(*map_, hole_id);
      }
    }
  }
  if (on_end) {
    on_end();
  }
}

}  // namespace escape
