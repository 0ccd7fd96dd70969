/*
 * Creates the process for each kind of board event and returns it through its interface without
 * starting it. Most processes receive the scene parts held by the factory, while the bomb and ice
 * counters receive only the map. Ids are passed on unchecked, so an id without a view matters only
 * once the process itself looks it up.
 */
#include "levelscene/processes/EscapeBoardEventProcessFactory.h"

#include "levelscene/processes/BombHoleProcess.h"
#include "levelscene/processes/EntranceSpawnProcess.h"
#include "levelscene/processes/HoleIceProcess.h"
#include "levelscene/processes/KeyLockHoleProcess.h"
#include "levelscene/processes/ManWoodProcess.h"
#include "levelscene/processes/MultiManLightProcess.h"
#include "levelscene/processes/MultiManProcess.h"
#include "levelscene/processes/ReviveManDeadPoolToGoalProcess.h"
#include "levelscene/processes/ReviveManStationToGoalProcess.h"
#include "levelscene/processes/ShowHiddenManProcess.h"
#include "levelscene/views/EscapeWorldZoneMono.h"

namespace escape {

// Both ids are plain ints, so swapping them would still compile; the order is man, then goal.
std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateReviveManDeadPoolToGoal(
    int man_id, int goal_id) {
  return std::make_shared<ReviveManDeadPoolToGoalProcess>(scene_, man_id, goal_id);
}

// Three ints in a row again: man, goal, then the sub-station, which the dead-pool variant does not
// have.
std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateReviveManStationToGoal(
    int man_id, int goal_id, int sub_station_id) {
  return std::make_shared<ReviveManStationToGoalProcess>(scene_, man_id, goal_id, sub_station_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateShowHiddenMan(
    const std::vector<int>& man_ids) {
  return std::make_shared<ShowHiddenManProcess>(scene_, man_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateEntranceSpawn(
    const std::vector<int>& man_ids, int entrance_id) {
  // An entrance without a view still yields a process here; the error is logged only when that
  // process builds its sequence.
  return std::make_shared<EntranceSpawnProcess>(scene_, man_ids, entrance_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateKeyLockHole(int key_hole_id,
                                                                                         int lock_hole_id) {
  // The key hole comes before the lock hole, and the compiler would not notice a swap.
  return std::make_shared<KeyLockHoleProcess>(scene_, key_hole_id, lock_hole_id);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateBombHole(
    const std::vector<int>& hole_ids, bool revive_mode) {
  // The map pointer is read now, so the process keeps the map that is current at creation. The ids
  // are copied into the process, so the caller's list may change or go away before Start.
  return std::make_shared<BombHoleProcess>(scene_.World.Map, hole_ids, revive_mode);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateHoleIce(
    const std::vector<int>& hole_ids) {
  return std::make_shared<HoleIceProcess>(scene_.World.Map, hole_ids);
}

std::shared_ptr<IEscapeOneShotProcess> EscapeBoardEventProcessFactory::CreateMultiMan(int man_id,
                                                                                      int group_id) {
  return std::make_shared<MultiManProcess>(scene_, man_id, group_id);
}

// Returns the light's own interface instead of the general one-shot type, and takes no ids at
// creation.
std::shared_ptr<IMultiManLightProcess> EscapeBoardEventProcessFactory::CreateMultiManLight() {
  return std::make_shared<MultiManLightProcess>(scene_);
}

// Also returned through its own interface, so the caller can reach whatever that type declares
// without a cast.
std::shared_ptr<IManWoodProcess> EscapeBoardEventProcessFactory::CreateManWood(
    const std::vector<TileCoord>& covers, const std::vector<int>& man_ids) {
  return std::make_shared<ManWoodProcess>(scene_, covers, man_ids);
}

}  // namespace escape
