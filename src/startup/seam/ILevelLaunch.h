#pragma once

#include <functional>

namespace escape {

// The level flow's start of the current level straight from the loading screen (implemented by the level
// scene).
class ILevelLaunch {
 public:
  virtual ~ILevelLaunch() = default;
  // EscapeGameEntrance.StartGame_FromLv1Launch: exactly one callback runs, on a later frame: on_started when
  // the level has started, on_failed when it cannot.
  virtual void StartGame_FromLv1Launch(std::function<void()> on_started, std::function<void()> on_failed) = 0;
};

}  // namespace escape
