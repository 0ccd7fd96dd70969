/*
 * Lowers ice limits by one, dereferencing the view unchecked because HoleCounterProcess::Start has
 * just tested it.
 */
#include "levelscene/processes/HoleIceProcess.h"

#include "levelscene/views/EscapeMapMono.h"
#include "puzzle/seam/IEscapeHoleView.h"

namespace escape {

void HoleIceProcess::UpdateHole(EscapeMapMono& map, int hole_id) {
  map.FindHoleView(hole_id)->DecreaseIceLimit(1);
}

}  // namespace escape
