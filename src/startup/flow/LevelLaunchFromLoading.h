#pragma once

#include "startup/seam/ILevelLaunch.h"

namespace escape {

// The loading screen's start of the current level, through the level flow.
class LevelLaunchFromLoading final : public ILevelLaunch {
 public:
  void StartGame_FromLv1Launch(std::function<void()> on_started, std::function<void()> on_failed) override;
};

}  // namespace escape
