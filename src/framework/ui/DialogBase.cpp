/*
 * Drives a dialog from placement to closing through one state field, which decides whether late or
 * repeated calls still count. Creation finds or adds the mask, the animation and the panel's
 * canvas group. Open and Close then switch input off, start the mask fade and hand the animation a
 * callback that leads to FinishOpen or FinishClose. The real removal goes through the layer, which
 * calls back into OnClose.
 */
#include "framework/ui/DialogBase.h"

#include "framework/ExtendAction.h"
#include "framework/ExtendColor.h"
#include "framework/ui/DialogAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace escape {

void DialogBase::OnCreate() {
  LayerContainer::OnCreate();
  platform::GameObject& object = GetGameObject();
  platform::Graphic* mask = object.GetComponent<platform::Graphic>();
  if (mask == nullptr) {
    mask = object.AddComponent<platform::Image>();
    mask->SetColor({0, 0, 0, 1});
    mask->SetCatchesInput(true);
  }
  // Applies to a mask from the template too: its own alpha is replaced by mask_alpha_, while its
  // colour and input setting stay as they are.
  ExtendColor::SetAlpha(*mask, mask_alpha_);
  mask_ = platform::WeakHandle<platform::Graphic>(mask);

  escape::DialogAnimation* animation = object.GetComponent<escape::DialogAnimation>();
  if (animation == nullptr) {
    animation = object.AddComponent<escape::DialogAnimation>();
  }
  animation_ = platform::WeakHandle<escape::DialogAnimation>(animation);
  // Runs before canvas_group_ is filled below, so an animation can reach the panel in Init but not
  // yet the canvas group.
  animation->Init(*this);

  if (root_ != nullptr) {
    platform::GameObject& panel = root_->Owner();
    platform::CanvasGroup* group = panel.GetComponent<platform::CanvasGroup>();
    canvas_group_ = platform::WeakHandle<platform::CanvasGroup>(
        group != nullptr ? group : panel.AddComponent<platform::CanvasGroup>());
  }
}

void DialogBase::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current(); tweens != nullptr) {
    tweens->KillTarget(mask_.Key());
  }
  LayerContainer::OnDestroy();
}

void DialogBase::FadeMask(double alpha) {
  platform::Graphic* mask = mask_.Get();
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (mask == nullptr || tweens == nullptr) {
    return;
  }
  // An older fade would keep writing the same alpha; closing halfway through the opening fade must
  // leave only the fade to 0.
  tweens->KillTarget(mask);
  platform::FadeTweens(*tweens).Fade(*mask, alpha, kMaskFadeSeconds);
}

void DialogBase::Open(SafeCallback<> callback) {
  if (IsClosing()) {
    platform::Log::Warning("DialogBase.Open: ", Describe(), " is already closing");
    return;
  }
  state_ = State::Opening;
  if (is_open_mask_animation_) {
    if (platform::Graphic* mask = mask_.Get()) {
      // Fades start from the current alpha, and a placed dialog already stands at mask_alpha_, so
      // without this reset there would be nothing to see.
      ExtendColor::SetAlpha(*mask, 0);
    }
    FadeMask(mask_alpha_);
  }
  CloseOperation();
  OnShown();
  // Bound to this dialog's handle, so an animation ending after the dialog is gone does not reach
  // the captured this.
  SafeCallback<> finished(Handle(), [this, callback] { FinishOpen(callback); });
  if (escape::DialogAnimation* animation = animation_.Get()) {
    animation->Open(finished);
  } else {
    FinishOpen(callback);
  }
}

void DialogBase::FinishOpen(const SafeCallback<>& callback) {
  // If Close came during the opening animation, the state is Closing here: input stays off, yet
  // the caller's callback below still runs.
  if (state_ == State::Opening) {
    state_ = State::Open;
    OpenOperation();
  }
  if (!callback.IsEmpty()) {
    ExtendAction::InvokeSafe(callback);
  }
}

void DialogBase::Close(SafeCallback<> callback) {
  if (IsClosing()) {
    return;
  }
  state_ = State::Closing;
  if (is_open_mask_animation_) {
    FadeMask(0);
  }
  CloseOperation();
  SafeCallback<> finished(Handle(), [this, callback] { FinishClose(callback); });
  if (escape::DialogAnimation* animation = animation_.Get()) {
    animation->Close(finished);
  } else {
    FinishClose(callback);
  }
}

void DialogBase::FinishClose(const SafeCallback<>& callback) {
  // ForceClose during the close animation has already moved the state to Closed; the animation's
  // late end then neither runs the callback nor closes a second time.
  if (state_ != State::Closing) {
    return;
  }
  if (!callback.IsEmpty()) {
    ExtendAction::InvokeSafe(callback);
  }
  LayerContainer::Close();
}

void DialogBase::ForceClose() {
  // Only Closed is refused, not Closing, so this can cut short a close animation that is still
  // playing.
  if (state_ == State::Closed) {
    return;
  }
  if (is_open_mask_animation_) {
    FadeMask(0);
  }
  CloseOperation();
  LayerContainer::Close();
}

void DialogBase::OnClose() {
  // The object lives on until the end of the frame; setting Closed first makes IsClosing turn away
  // calls arriving in that time.
  state_ = State::Closed;
  LayerContainer::OnClose();
}

void DialogBase::CloseOperation() {
  if (platform::CanvasGroup* group = canvas_group_.Get()) {
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
}

void DialogBase::OpenOperation() {
  if (platform::CanvasGroup* group = canvas_group_.Get()) {
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

platform::Task DialogBase::WaitClose() {
  // The polling coroutine is static and holds a weak handle, so a wait suspended between two polls
  // does not depend on this staying alive.
  return PollUntilClosed(platform::WeakHandle<DialogBase>(this));
}

platform::Task DialogBase::PollUntilClosed(platform::WeakHandle<DialogBase> dialog) {
  while (DialogBase* live = dialog.Get()) {
    if (live->async_dialog_is_close_) {
      co_await live->WaitChildClose();
      co_return;
    }
    // The handle is resolved again after each pause. A flag set 0.25 s into the wait is noticed at
    // the poll around 0.3 s.
    co_await platform::WaitSeconds(0.1);
  }
}

platform::Task DialogBase::WaitChildClose() {
  co_await platform::NextFrame();
}

}  // namespace escape
