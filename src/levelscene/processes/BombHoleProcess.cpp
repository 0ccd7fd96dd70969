/*
 * Refreshes the bomb display of one hole: its data record gives the colour, the bomb service tells
 * whether men of that colour are still on the map, and the hole's view shows the answer.
 */
#include "levelscene/processes/BombHoleProcess.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeMapMono.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/seam/IEscapeHoleView.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeService.h"

namespace escape {

void BombHoleProcess::UpdateHole(EscapeMapMono& map, int hole_id) {
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const EscapeGameController* controller = EscapeGameController::Instance();
  const auto* hole =
      data != nullptr
          ? dynamic_cast<const EscapeTileContent_NormalHole*>(data->MapData().FindContent(hole_id))
          : nullptr;
  const EscapeService* rules = controller != nullptr ? controller->Service() : nullptr;
  // Stays false when the data, the rules or a normal-hole record is absent; the view is updated
  // all the same.
  const bool has_same_color =
      hole != nullptr && rules != nullptr && rules->Bomb().CheckHasManWithColorOnMap(hole->ColorId());
  map.FindHoleView(hole_id)->UpdateBombLimitUI(revive_mode_, has_same_color);
}

}  // namespace escape
