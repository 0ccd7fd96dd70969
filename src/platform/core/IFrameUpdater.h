#pragma once

#include <string>

namespace platform {

class Clock;

// Where a platform service runs in Engine::Step. The full order of a frame is: clocks advance, Input
// updaters, start hooks, per-frame hooks, tasks, Tweens updaters, late hooks, Render updaters, end-of-frame
// waits, destruction.
enum class FramePhase {
  // Input, network polls and timers: before any component sees the frame.
  Input,
  // The tween manager.
  Tweens,
  // Drawing: after late hooks, before end-of-frame waits.
  Render,
};

// A service the engine calls once a frame in its phase (Engine::AddUpdater). The engine does not own it; it
// must be removed (Engine::RemoveUpdater) before it dies. An exception it throws is logged with its name.
class IFrameUpdater {
 public:
  virtual ~IFrameUpdater() = default;
  virtual void FrameUpdate(const Clock& clock) = 0;
  virtual std::string UpdaterName() const = 0;
};

}  // namespace platform
