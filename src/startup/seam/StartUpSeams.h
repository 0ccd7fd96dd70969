#pragma once

#include <functional>

#include "startup/seam/ILocalGameService.h"

namespace escape {

class IAndroidStartUp;
class IAnalyticsStartUp;
class IFeatureStartUp;
class IHomeShell;
class ILevelLaunch;

// The parts of other subsystems the start-up reaches through seams. Not owned; each may be null: its calls
// are then skipped with a debug line (no level: home opens; no stamina answer: the player has stamina).
struct StartUpSeams {
  IAndroidStartUp* android = nullptr;
  IAnalyticsStartUp* analytics = nullptr;
  IFeatureStartUp* features = nullptr;
  IHomeShell* home = nullptr;
  ILevelLaunch* level = nullptr;
  // Whether the preference store can save. Null: the store's own IsWritable answers.
  std::function<bool()> can_save;
  // Starts the embedded game service when the settings name no host. Empty: the game plays without one.
  LocalGameServiceStarter start_game_service;
};

}  // namespace escape
