/*
 * Restarts the animator state after the base class has set the starting pose, and disables the
 * animator before the base class clears the play.
 */
#include "framework/pfx/AnimationPfx.h"

#include "platform/recorders/Animator.h"

namespace escape {

void AnimationPfx::OnEnter(const PfxInfo& info) {
  PfxBehaviour::OnEnter(info);
  if (platform::Animator* animator = animation_.Get()) {
    animator->SetEnabled(true);
    animator->Play(state_);
  }
}

void AnimationPfx::OnExit() {
  if (platform::Animator* animator = animation_.Get()) {
    animator->SetEnabled(false);
  }
  PfxBehaviour::OnExit();
}

}  // namespace escape
