/*
 * Makes the drawn hole escape in two steps, construction on the move context and then Init with
 * the request, so callers never hold one without its request.
 */
#include "levelscene/processes/EscapeProcessFactory.h"

#include "levelscene/processes/ManEscapeToHoleProcess.h"

namespace escape {

std::shared_ptr<IManEscapeToHoleProcess> EscapeProcessFactory::CreateManEscapeToHole(
    int action_id, int hole_id, int man_id, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    bool force_to_goal) {
  auto process = std::make_shared<ManEscapeToHoleProcess>(context_);
  process->Init(action_id, hole_id, man_id, enter_tiles, force_to_goal);
  return process;
}

}  // namespace escape
