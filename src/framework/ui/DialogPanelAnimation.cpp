/*
 * Gives panel animations their shared access to the dialog's panel, canvas group and tween
 * manager, and one way to end a sequence. Init must run first, since everything is reached through
 * the weak dialog handle it stores. A subclass asks AnimatedPanel for its target, builds a
 * sequence and passes it to Finish.
 */
#include "framework/ui/DialogPanelAnimation.h"

#include "framework/ExtendAction.h"
#include "framework/ui/DialogBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void DialogPanelAnimation::Init(DialogBase& dialog) {
  dialog_ = platform::WeakHandle<DialogBase>(&dialog);
  if (platform::Transform* panel = dialog.Root()) {
    // Taken once, before an animation moves the panel, so later runs measure from the resting
    // place and not from wherever the last one stopped.
    original_position_ = panel->LocalPosition();
  }
}

platform::Transform* DialogPanelAnimation::Panel() const {
  const DialogBase* dialog = Dialog();
  return dialog != nullptr ? dialog->Root() : nullptr;
}

platform::CanvasGroup* DialogPanelAnimation::Group() const {
  const DialogBase* dialog = Dialog();
  return dialog != nullptr ? dialog->CanvasGroup() : nullptr;
}

platform::TweenManager* DialogPanelAnimation::Tweens() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("DialogAnimation: no tween manager runs");
  }
  return tweens;
}

platform::Transform* DialogPanelAnimation::AnimatedPanel(const SafeCallback<>& callback) const {
  platform::Transform* panel = Panel();
  if (panel != nullptr && Tweens() != nullptr) {
    return panel;
  }
  // The callback has been run when null is returned, so the caller must just return and not invoke
  // it again.
  ExtendAction::InvokeSafe(callback);
  return nullptr;
}

void DialogPanelAnimation::Finish(platform::Sequence& sequence, SafeCallback<> callback) {
  sequence.SetTarget(platform::TweenTarget::Of(*this));
  sequence.AppendCallback([callback = std::move(callback)] { ExtendAction::InvokeSafe(callback); });
}

void DialogPanelAnimation::OnDestroy() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    return;
  }
  tweens->KillTarget(this);
  // Tweens that target the panel or the group directly are not covered by killing this component's
  // own.
  if (platform::Transform* panel = Panel()) {
    tweens->KillTarget(panel);
  }
  if (platform::CanvasGroup* group = Group()) {
    tweens->KillTarget(group);
  }
}

}  // namespace escape
