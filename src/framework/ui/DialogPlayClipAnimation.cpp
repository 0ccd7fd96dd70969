/*
 * Starts an animator state and times the callback by that state's length instead of watching the
 * animator, so the callback's moment is fixed when playback starts.
 */
#include "framework/ui/DialogPlayClipAnimation.h"

#include "framework/ExtendAction.h"
#include "framework/ExtendTween.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace escape {

void DialogPlayClipAnimation::PlayState(std::string_view state, SafeCallback<> callback) {
  if (animator_ == nullptr || !animator_->HasState(state)) {
    ExtendAction::InvokeSafe(callback);
    return;
  }
  const double length = animator_->StateLength(state).value_or(0);
  animator_->Play(std::string(state), 0, 0);
  ExtendTween::DelayCall(*this, static_cast<float>(length), std::move(callback));
}

void DialogPlayClipAnimation::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    // Keeps tweens targeting this component from outliving it.
    tweens->KillTarget(this);
  }
}

}  // namespace escape
