#pragma once

#include "puzzle/model/FinalLoadedLevelConfig.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/seam/LevelSuccInfo.h"

namespace escape {

class EscapeWorldAdaptUIPosition;
class TouchInputReader;

// What the level facade needs of the in-level HUD and the level's screens. The HUD owns the touch reader and
// the board bands; the screens open on the calls below.
class IEscapeLevelScreens {
 public:
  virtual ~IEscapeLevelScreens() = default;
  // Null when the HUD has none (no touch input, no fit).
  virtual TouchInputReader* InputReader() = 0;
  virtual EscapeWorldAdaptUIPosition* WorldAdaptUIPosition() = 0;
  // The level's number and difficulty on the HUD.
  virtual void ShowLevel(int level, LevelHardClass difficulty) = 0;
  virtual void OpenHardLevelTip(LevelHardClass difficulty) = 0;
  // The level's result at the moment the rules decide it, before its screen's delay: what must not be lost
  // to a process killed while the screen waits.
  virtual void OnLevelWon(const LevelSuccInfo& /*info*/) {}
  virtual void OnLevelFailed(GameFailType /*fail_type*/) {}
  virtual void OpenVictoryScreen(const LevelSuccInfo& info) = 0;
  virtual void OpenFailScreen(GameFailType fail_type) = 0;
  // The level's tutorials and idle hint: once the level is built, when it starts, before it is torn down.
  virtual void OnLevelLoaded(const FinalLoadedLevelConfig& /*config*/) {}
  virtual void OnLevelStarted() {}
  virtual void OnLevelUnloading() {}
};

}  // namespace escape
