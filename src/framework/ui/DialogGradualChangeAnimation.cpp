/*
 * Runs one canvas group fade inside a sequence that ends with the callback; if the group or the
 * tween manager is missing, the callback runs immediately so the dialog still finishes.
 */
#include "framework/ui/DialogGradualChangeAnimation.h"

#include "framework/ExtendAction.h"
#include "platform/tween/FadeTweens.h"

namespace escape {

void DialogGradualChangeAnimation::Fade(double alpha, SafeCallback<> callback) {
  platform::CanvasGroup* group = Group();
  platform::TweenManager* tweens = Tweens();
  if (group == nullptr || tweens == nullptr) {
    ExtendAction::InvokeSafe(callback);
    return;
  }
  auto sequence = tweens->CreateSequence();
  sequence->Append(platform::FadeTweens(*tweens).Fade(*group, alpha, 0.2f));
  Finish(*sequence, std::move(callback));
}

}  // namespace escape
