#pragma once

#include "framework/pfx/PfxBehaviour.h"

#include <string>

namespace platform {
class Animator;
}

namespace escape {

// An effect that plays its animator's state from the start on entering and stops the animator (disabled)
// on leaving.
class AnimationPfx final : public PfxBehaviour {
 public:
  void OnEnter(const PfxInfo& info) override;
  void OnExit() override;

 private:
  friend class FrameworkComponentTypes;

  platform::WeakHandle<platform::Animator> animation_;
  std::string state_;
};

}  // namespace escape
