#pragma once

#include "platform/core/IFrameUpdater.h"

namespace platform {

class Engine;
class TweenManager;

// Runs a tween manager in the engine's tween phase, with the frame's scaled and real deltas. Registers
// itself on construction and leaves on destruction; it must not outlive the engine or the manager.
class TweenFrameUpdater final : public IFrameUpdater {
 public:
  TweenFrameUpdater(Engine& engine, TweenManager& tweens);
  ~TweenFrameUpdater() override;
  TweenFrameUpdater(const TweenFrameUpdater&) = delete;
  TweenFrameUpdater& operator=(const TweenFrameUpdater&) = delete;

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "tweens"; }

 private:
  Engine& engine_;
  TweenManager& tweens_;
};

}  // namespace platform
