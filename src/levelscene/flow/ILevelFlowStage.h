#pragma once

#include "platform/task/Task.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace escape {

// The level on screen as the level transitions drive it: the world, the level facade and the HUD.
class ILevelFlowStage {
 public:
  virtual ~ILevelFlowStage() = default;

  // Creates the world and the facade and loads the world; keeps those that exist.
  virtual void EnsureGameComponentsLoaded() = 0;
  // Creates the HUD and runs its screen adaptation to its end.
  virtual platform::Task OpenHud() = 0;
  virtual void CloseHud() = 0;
  // The facade loads the level and the HUD shows it; false, told to the player, when the level cannot load.
  virtual bool LoadLevel(const FinalLoadedLevelConfig& config) = 0;
  virtual void StartLevel() = 0;
  virtual bool HasLevelController() const = 0;
  // Unloads the level, then destroys the facade and the world.
  virtual void DestroyLevel() = 0;
  virtual void OpenPropUnlock(int prop_id) = 0;
  virtual void OpenFeatureUnlock(int feature_id) = 0;
};

}  // namespace escape
