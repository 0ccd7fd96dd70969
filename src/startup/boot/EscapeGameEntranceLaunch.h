#pragma once

#include "startup/seam/ILevelLaunch.h"

namespace escape {

// The level flow's entrance as the loading screen's way into level 1. The entrance reports only a start; a
// start it refuses (not wired yet) is caught by the loading screen's watchdog.
class EscapeGameEntranceLaunch final : public ILevelLaunch {
 public:
  void StartGame_FromLv1Launch(std::function<void()> on_started, std::function<void()> on_failed) override;
};

}  // namespace escape
