#pragma once

#include <string>

#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/seam/InputActionInfoRecorder.h"
#include "puzzle/seam/LevelSuccInfo.h"

namespace escape {

// The facade of the level being played, as the rules call it.
class IEscapeGameController {
 public:
  virtual ~IEscapeGameController() = default;

  // Board input is a set of lock reasons ("start", "click_request", "wait_revive", "ufo", "stationplus"):
  // disabling adds the reason, enabling removes it; input runs only while the set is empty.
  virtual void SetInteractEnable(bool enable, const std::string& reason) = 0;
  // Locks input with "wait_revive"; the type is not used.
  virtual void WaitFail(GameFailType fail_type) = 0;
  // Locks input with "wait_revive", counts the offer and opens the fail screen 2 s (real time) later.
  virtual void ShowRevive(GameFailType fail_type) = 0;
  // The win. Releases the rule services before it returns, possibly from inside one of their callbacks.
  virtual void PerformSuccess(const LevelSuccInfo& info) = 0;
  // Every man view neither running nor jumping plays its disappearance; no model change.
  virtual void PlayManDisappear() = 0;
  virtual InputActionInfoRecorder& ActionRecorder() = 0;
  // The next click action id of the input control: 1, 2, ... for the level.
  virtual int NewActionId() = 0;
};

}  // namespace escape
