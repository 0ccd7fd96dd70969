/*
 * Supplies the dead pool's flight to the base class, whose Build has already shown the man and
 * attached him to the box when it calls Fly.
 */
#include "levelscene/processes/ReviveManDeadPoolToGoalProcess.h"

#include "levelscene/views/EscapeManMono.h"

namespace escape {

std::shared_ptr<platform::Sequence> ReviveManDeadPoolToGoalProcess::Fly(EscapeManMono& man,
                                                                        const EscapeManFlightContext& flights,
                                                                        platform::Vector3 goal_position) {
  return man.PlayReviveFromDeadToGoal(flights, goal_position);
}

}  // namespace escape
