/*
 * Answers every process request without animation, yet keeps the board's views in step with the
 * model. Most kinds need only a bare instant process. A hole escape also carries the man's game
 * object, and the reveal, entrance and multi-man requests change views right here, during creation
 * rather than on start. The map view is the shared state behind all of these, and without one the
 * view work is skipped while a process is still returned.
 */
#include "levelscene/processes/EscapeInstantProcessFactory.h"

#include "levelscene/processes/InstantCarrierProcess.h"
#include "levelscene/processes/InstantManEscapeToHoleProcess.h"
#include "levelscene/processes/InstantOneShotProcess.h"
#include "levelscene/processes/SilentBoardMarkers.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {
namespace {

// A new object for each request, so two callers never share one process and its end callback.
std::shared_ptr<IEscapeOneShotProcess> OneShot() {
  return std::make_shared<InstantOneShotProcess>();
}

std::shared_ptr<IEscapeCarrierProcess> Carrier() {
  return std::make_shared<InstantCarrierProcess>();
}

}  // namespace

std::shared_ptr<IManEscapeToHoleProcess> EscapeInstantProcessFactory::CreateManEscapeToHole(
    int /*action_id*/, int /*hole_id*/, int man_id,
    const std::vector<EscapePathManager::HoleEnterTile>& /*enter_tiles*/, bool /*force_to_goal*/) {
  // A missing map and a man without a view both give null, and the process is then made without a
  // game object.
  AbsEscapeTileContentMono* view = map_ != nullptr ? map_->FindContent(man_id) : nullptr;
  return std::make_shared<InstantManEscapeToHoleProcess>(view != nullptr ? &view->GetGameObject() : nullptr);
}

std::shared_ptr<IEscapeCarrierProcess> EscapeInstantProcessFactory::CreateManCollectMapToGoal(int, int, int,
                                                                                              int) {
  return Carrier();
}

std::shared_ptr<IEscapeCarrierProcess> EscapeInstantProcessFactory::CreateManCollectToStation(int, int, int,
                                                                                              int) {
  return Carrier();
}

std::shared_ptr<IEscapeCarrierProcess> EscapeInstantProcessFactory::CreateManCollectFail(int, int) {
  return Carrier();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateManCollectStationToGoal(
    int, int, int, const std::vector<int>&) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateGoalGroupTurnOut(
    int, int, const std::vector<ItemTurnOutCalculateInfo>&) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateGoalLinkGroupTurnOut(
    int, int, const CalculateTurnInfoResult&) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateUfoCollect(const std::vector<int>&,
                                                                                     int, int) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateReviveManDeadPoolToGoal(int, int) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateReviveManStationToGoal(int, int,
                                                                                                 int) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateShowHiddenMan(
    const std::vector<int>& man_ids) {
  // The reveal happens now, so it takes effect even if the returned process is never started. Ids
  // without a view are skipped.
  if (map_ != nullptr) {
    for (const int man_id : man_ids) {
      if (AbsEscapeTileContentMono* view = map_->FindContent(man_id)) {
        view->PlayUnHidden();
      }
    }
  }
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateEntranceSpawn(
    const std::vector<int>& man_ids, int /*entrance_id*/) {
  // The men must already be in the model's map data when this is called, since their views are
  // built from it.
  CreateManViews(man_ids);
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateKeyLockHole(int, int) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateBombHole(const std::vector<int>&,
                                                                                   bool) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateHoleIce(const std::vector<int>&) {
  return OneShot();
}

std::shared_ptr<IEscapeOneShotProcess> EscapeInstantProcessFactory::CreateMultiMan(int man_id,
                                                                                   int /*group_id*/) {
  // A single man goes through the same path as an entrance's men, so one who already has a view
  // keeps it.
  CreateManViews({man_id});
  return OneShot();
}

std::shared_ptr<IMultiManLightProcess> EscapeInstantProcessFactory::CreateMultiManLight() {
  // The same silent class serves here and for the man-wood markers, but each request gets its own
  // instance.
  return std::make_shared<SilentBoardMarkers>();
}

std::shared_ptr<IManWoodProcess> EscapeInstantProcessFactory::CreateManWood(const std::vector<TileCoord>&,
                                                                            const std::vector<int>&) {
  return std::make_shared<SilentBoardMarkers>();
}

void EscapeInstantProcessFactory::CreateManViews(const std::vector<int>& man_ids) {
  const EscapeDataManager* data = EscapeDataManager::Instance();
  // Without a map view, a data manager or loaded level data there is nothing to build from or
  // attach to. The order matters: IsLoaded is asked only of an existing manager, and MapData is
  // read only after it says yes.
  if (map_ == nullptr || data == nullptr || !data->IsLoaded()) {
    return;
  }
  for (const int man_id : man_ids) {
    const IEscapeTileContentData* man = data->MapData().FindContent(man_id);
    // Two conditions must hold: the model knows the man, and the map has no view for him. With ids
    // 4, 5 and 6, where 5 already has a view and 6 is not in the model, only 4 gets a new one.
    if (man != nullptr && map_->FindContent(man_id) == nullptr) {
      map_->RuntimeCreateContentMono(*man);
    }
  }
}

}  // namespace escape
