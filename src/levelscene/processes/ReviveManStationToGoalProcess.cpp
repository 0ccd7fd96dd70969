/*
 * Supplies the flight out of a sub-station: Fly updates the sub-station's content first, then
 * returns the animation that the base class appends to its sequence.
 */
#include "levelscene/processes/ReviveManStationToGoalProcess.h"

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"

namespace escape {

std::shared_ptr<platform::Sequence> ReviveManStationToGoalProcess::Fly(EscapeManMono& man,
                                                                       const EscapeManFlightContext& flights,
                                                                       platform::Vector3 goal_position) {
  EscapeStationMono* station = scene_.World.Station;
  if (EscapeSubStation32Mono* sub_station = station != nullptr ? station->GetChild(station_id_) : nullptr) {
    // Runs while the sequence is being built, not when it plays. With no station or no such child
    // this is skipped and the man still flies.
    sub_station->LogicRemoveMonoContent(sub_station->RemoveOwnCount(ManId()));
  }
  return man.PlayReviveFromStationToGoal(flights, goal_position);
}

}  // namespace escape
