/*
 * Runs one update function over the listed holes that have a view, all inside Start, and then
 * reports the end. BombLimit and IceLimit supply ready-made functions for it.
 */
#include "levelscene/processes/BoardCounterProcess.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeMapMono.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/seam/IEscapeHoleView.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeService.h"

namespace escape {

void BoardCounterProcess::Start(std::function<void()> on_end) {
  if (killed_ || ended_) {
    return;
  }
  // Set before the updates and the callback, so a Start made from within either returns at once
  // and on_end runs at most once. A Kill before Start suppresses both the updates and on_end; a
  // null map skips only the updates.
  ended_ = true;
  if (map_ != nullptr) {
    for (const int hole_id : hole_ids_) {
      if (map_->FindHoleView(hole_id) != nullptr) {
        update_(*map_, hole_id);
      }
    }
  }
  if (on_end) {
    on_end();
  }
}

BoardCounterProcess::Update BoardCounterProcess::BombLimit(bool revive_mode) {
  // The flag is captured by value because the function outlives this call. Data and rules are
  // looked up when it runs, so the hole shows the board as it is then.
  return [revive_mode](EscapeMapMono& map, int hole_id) {
    const EscapeDataManager* data = EscapeDataManager::Instance();
    const EscapeGameController* controller = EscapeGameController::Instance();
    const auto* hole =
        data != nullptr
            ? dynamic_cast<const EscapeTileContent_NormalHole*>(data->MapData().FindContent(hole_id))
            : nullptr;
    const EscapeService* rules = controller != nullptr ? controller->Service() : nullptr;
    const bool has_same_color =
        hole != nullptr && rules != nullptr && rules->Bomb().CheckHasManWithColorOnMap(hole->ColorId());
    // The view is used unchecked, relying on the test in Start.
    map.FindHoleView(hole_id)->UpdateBombLimitUI(revive_mode, has_same_color);
  };
}

BoardCounterProcess::Update BoardCounterProcess::IceLimit() {
  return [](EscapeMapMono& map, int hole_id) { map.FindHoleView(hole_id)->DecreaseIceLimit(1); };
}

}  // namespace escape
