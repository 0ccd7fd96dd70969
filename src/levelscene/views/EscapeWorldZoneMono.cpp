/*
 * Passes level loading, unloading and screen fitting on to the map, station, goal and ground edge
 * views, skipping those that aren't assigned. Fitting is a chain from the bottom of the board up:
 * the map's fit gives the scale and the top edge for the station, whose own top edge then places
 * the goal. The map view is also the register through which men are revived or reset by content
 * id.
 */
#include "levelscene/views/EscapeWorldZoneMono.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "levelscene/views/EscapeWorldEdgeMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void EscapeWorldZoneMono::OnCreateZone() {
  if (Edge != nullptr) {
    // The points are stored as the camera stands now; AdaptScreen doesn't refresh them.
    Edge->CalculateWorldBounds();
  }
}

void EscapeWorldZoneMono::LoadMap(EscapeMapData& map_data, EscapeDataManager& data,
                                  EscapeComponentFactory& factory) {
  if (Map != nullptr) {
    Map->LoadMapData(map_data, data, factory);
  }
}

void EscapeWorldZoneMono::LoadStation(EscapeStationData& station_data, EscapeComponentFactory& factory,
                                      platform::TweenManager& tweens) {
  if (Station != nullptr) {
    Station->LoadData(station_data, factory, &tweens);
  }
}

void EscapeWorldZoneMono::LoadGoal(EscapeGoalData& goal_data, EscapeComponentFactory& factory,
                                   platform::TweenManager& tweens) {
  if (Goal != nullptr) {
    // The loader and the jump settings both come from the factory, so the goal depends on what the
    // factory was set up with.
    Goal->LoadData(goal_data, factory.Loader(), tweens, factory.Loader().JumpParam());
  }
}

void EscapeWorldZoneMono::UnloadMap() {
  if (Map != nullptr) {
    Map->UnloadData();
  }
}

void EscapeWorldZoneMono::UnloadStation() {
  if (Station != nullptr) {
    Station->UnloadData();
  }
}

void EscapeWorldZoneMono::UnloadGoal() {
  if (Goal != nullptr) {
    Goal->UnloadData();
  }
}

// The order matters, since each step below needs a result of the one before it. The background
// comes first and is fitted even when the map can't be.
void EscapeWorldZoneMono::AdaptScreen(float config_fixed_scale, const EscapeWorldAdaptUIPosition& ui) {
  if (Edge != nullptr) {
    Edge->AdaptScreen();
  }
  const std::optional<platform::Rect> area = ui.GetMapWorldArea();
  // A missing map view ends here too, with the same log entry. The scale from the last successful
  // fit is kept.
  if (Map == nullptr || !area) {
    platform::Log::Error("EscapeWorldZoneMono: the map band cannot be projected onto the ground; no fit");
    return;
  }
  map_adapt_scale_ = Map->AdaptScreen(*area, config_fixed_scale);
  if (Station == nullptr) {
    // The goal is placed from the station's top edge, so without a station it isn't fitted either.
    return;
  }
  // The station's HUD position may be empty; it is handed on as it is, and the station view has to
  // deal with that.
  Station->AdaptScreen(map_adapt_scale_, Map->GetMapTopZ(), ui.GetStationWorldPos());
  if (Goal != nullptr) {
    Goal->AdaptScreen(map_adapt_scale_, Station->GetStationTopZ(), ui.GetGoalWorldPosition());
  }
}

// Matches by object name, so an effect placed under EffectRoot under another name stays.
void EscapeWorldZoneMono::DestroyAllUfoViews() {
  if (EffectRoot == nullptr) {
    return;
  }
  for (std::size_t index = 0; index < EffectRoot->ChildCount(); ++index) {
    platform::GameObject* child = EffectRoot->Child(index);
    if (child != nullptr && child->Name() == "EscapeUFO") {
      child->Destroy();
    }
  }
}

void EscapeWorldZoneMono::ReviveRecoverAllMen() {
  if (Map == nullptr) {
    return;
  }
  for (const auto& [id, view] : Map->ContendDict()) {
    // The map's contents are of mixed kinds; the cast picks out the men and passes over the rest.
    if (auto* man = dynamic_cast<EscapeManMono*>(view)) {
      man->ReviveRecover();
    }
  }
}

// An id the map doesn't know is ignored. OnLayout is left to put the view back in its place, while
// the turn and scale that an animation may have left are reset here.
void EscapeWorldZoneMono::ResetManView(int man_id) {
  AbsEscapeTileContentMono* view = Map != nullptr ? Map->FindContent(man_id) : nullptr;
  if (view == nullptr) {
    return;
  }
  view->GetGameObject().SetActive(true);
  view->OnLayout(*Map);
  view->GetTransform().SetLocalEulerAngles({0, 0, 0});
  view->GetTransform().SetLocalScale({1, 1, 1});
}

platform::TaskHandle EscapeWorldZoneMono::StartTask(platform::Task task) {
  // The qualified name is needed: a plain StartTask call would pick this override again and
  // recurse without end.
  return platform::Component::StartTask(std::move(task));
}

}  // namespace escape
