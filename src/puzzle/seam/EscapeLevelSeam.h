#pragma once

#include <cstdint>

#include "puzzle/seam/IEscapeAudio.h"
#include "puzzle/seam/IEscapeDataStatistics.h"
#include "puzzle/seam/IEscapeGameController.h"
#include "puzzle/seam/IEscapeGoalView.h"
#include "puzzle/seam/IEscapeLevelTasks.h"
#include "puzzle/seam/IEscapeMapView.h"
#include "puzzle/seam/IEscapePlayerProgress.h"
#include "puzzle/seam/IEscapeProcessFactory.h"
#include "puzzle/seam/IEscapeStationView.h"
#include "puzzle/seam/IEscapeTrackEvent.h"
#include "puzzle/seam/IEscapeWorldZoneView.h"

namespace escape {

// What the level scene hands the rules when a level loads; not owned, alive until the rules are released.
// MapView, GoalView, StationView and WorldZone may be null (a level without views); every other member is
// required.
struct EscapeLevelSeam {
  IEscapeGameController* Controller = nullptr;
  IEscapeProcessFactory* Processes = nullptr;
  IEscapeMapView* MapView = nullptr;
  IEscapeAudio* Audio = nullptr;
  IEscapeDataStatistics* Statistics = nullptr;
  IEscapeTrackEvent* Tracking = nullptr;
  IEscapeLevelTasks* Tasks = nullptr;
  IEscapePlayerProgress* Player = nullptr;
  IEscapeGoalView* GoalView = nullptr;
  IEscapeStationView* StationView = nullptr;
  IEscapeWorldZoneView* WorldZone = nullptr;
  // Seeds every draw the rules make in this level; a recorded playthrough keeps it to replay exactly.
  std::uint64_t RandomSeed = 0;

  // True when every required member is set.
  bool IsComplete() const {
    return Controller != nullptr && Processes != nullptr && Audio != nullptr && Statistics != nullptr &&
           Tracking != nullptr && Tasks != nullptr && Player != nullptr;
  }
};

}  // namespace escape
