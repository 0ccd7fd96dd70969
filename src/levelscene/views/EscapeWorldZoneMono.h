#pragma once

#include "platform/core/Component.h"
#include "puzzle/seam/IEscapeLevelTasks.h"
#include "puzzle/seam/IEscapeWorldZoneView.h"

namespace platform {
class GameObject;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeComponentFactory;
class EscapeDataManager;
class EscapeGoalData;
class EscapeGoalMono;
class EscapeMapData;
class EscapeMapMono;
class EscapeStationData;
class EscapeStationMono;
class EscapeWorldAdaptUIPosition;
class EscapeWorldEdgeMono;

// Root of a level's board views. The rules' level tasks run on it and end with it.
class EscapeWorldZoneMono final : public platform::Component,
                                  public IEscapeWorldZoneView,
                                  public IEscapeLevelTasks {
 public:
  using platform::Component::OnCreate;

  // Once after the template is built: the ground edge's points.
  void OnCreateZone();
  void OnWillDestroy() {}

  void LoadMap(EscapeMapData& map_data, EscapeDataManager& data, EscapeComponentFactory& factory);
  // The tweens run the station's and goal's display changes; they must outlive the level.
  void LoadStation(EscapeStationData& station_data, EscapeComponentFactory& factory,
                   platform::TweenManager& tweens);
  void LoadGoal(EscapeGoalData& goal_data, EscapeComponentFactory& factory, platform::TweenManager& tweens);
  void UnloadMap();
  void UnloadStation();
  void UnloadGoal();
  // The fit to the HUD's bands with the shape's fixed scale; a band that cannot be projected leaves the board
  // where it is (logged).
  void AdaptScreen(float config_fixed_scale, const EscapeWorldAdaptUIPosition& ui);
  double MapAdaptScale() const { return map_adapt_scale_; }

  void DestroyAllUfoViews() override;
  void ReviveRecoverAllMen() override;
  void ResetManView(int man_id) override;
  platform::TaskHandle StartTask(platform::Task task) override;

  EscapeMapMono* Map = nullptr;
  EscapeWorldEdgeMono* Edge = nullptr;
  EscapeStationMono* Station = nullptr;
  EscapeGoalMono* Goal = nullptr;
  platform::GameObject* EffectRoot = nullptr;

 private:
  double map_adapt_scale_ = 1;
};

}  // namespace escape
