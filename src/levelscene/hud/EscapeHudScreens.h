#pragma once

#include <cstdint>

#include "levelscene/screens/IEscapeLevelScreens.h"
#include "platform/task/Task.h"

namespace escape {

class IEscapeHudServices;

// The level's screens with the in-level HUD: the HUD's touch area and bands, level number and badge, the
// hard-level banner, and the tutorials and idle hint over the level's life. The victory and fail screens are
// passed on to end_screens.
class EscapeHudScreens final : public IEscapeLevelScreens {
 public:
  EscapeHudScreens(IEscapeHudServices& services, IEscapeLevelScreens& end_screens);

  // Creates the HUD (closing an open one) and runs its screen adaptation to its end.
  platform::Task OpenHud();
  void CloseHud();
  // Drives the idle hint's shuffles and random picks of the following levels.
  void SetHintSeed(std::uint32_t seed) { hint_seed_ = seed; }

  TouchInputReader* InputReader() override;
  EscapeWorldAdaptUIPosition* WorldAdaptUIPosition() override;
  void ShowLevel(int level, LevelHardClass difficulty) override;
  void OpenHardLevelTip(LevelHardClass difficulty) override;
  void OpenVictoryScreen(const LevelSuccInfo& info) override;
  void OpenFailScreen(GameFailType fail_type) override;
  void OnLevelLoaded(const FinalLoadedLevelConfig& config) override;
  void OnLevelStarted() override;
  void OnLevelUnloading() override;

 private:
  IEscapeHudServices& services_;
  IEscapeLevelScreens& end_screens_;
  std::uint32_t hint_seed_ = 1;
};

}  // namespace escape
