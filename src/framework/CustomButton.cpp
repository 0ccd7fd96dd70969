/*
 * Turns pointer events into button callbacks, feedback and a press animation. A click tries
 * ClickSelf first and falls back to UnClickSelf, so one tap runs exactly one of the two paths.
 * Down and up each stop the running scale tween before starting their own, and cancel shares the
 * release path with up. The enclosing handler and the look components are held by weak handles,
 * since they may be destroyed before the button.
 */
#include "framework/CustomButton.h"

#include "framework/AudioManager.h"
#include "framework/ButtonInteractableSetBase.h"
#include "framework/EventSender.h"
#include "framework/TutorialsTouchButton.h"
#include "framework/VibrationController.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerDispatch.h"

namespace escape {

void CustomButton::OnCreate() {
  if (penetrate_) {
    if (platform::GameObject* parent = GetGameObject().Parent()) {
      // The search starts at the parent because the button is itself a pointer-down handler and
      // would otherwise find itself.
      platform::GameObject* handler =
          platform::PointerDispatch::FindHandler<platform::IPointerDownHandler>(parent);
      enclosing_handler_ =
          handler != nullptr ? handler->Handle() : platform::WeakHandle<platform::GameObject>();
    }
  }
  // Looks are collected once, so one added below the button later is not told of changes.
  // Registering does not call a look; it first hears of the state at the next SetInteractable.
  for (ButtonInteractableSetBase* look :
       GetGameObject().GetComponentsInChildren<ButtonInteractableSetBase>()) {
    AddInteractableChanged(
        [handle = platform::WeakHandle<ButtonInteractableSetBase>(look)](bool interactable) {
          if (ButtonInteractableSetBase* live = handle.Get()) {
            live->Interactable(interactable);
          }
        });
  }
}

void CustomButton::OnDestroy() {
  // The tweens work on this object's transform, so they must not outlive it.
  KillPressTweens();
}

void CustomButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Every button carries an un-click list, so a disabled one keeps its touch target: taps reach UnClickSelf.
  const std::vector<std::function<void(bool)>> callbacks = interactable_changed_;
  // Loops over a copy because a callback may add another one, which could move the vector's
  // storage. The added callback is first called at the next write.
  for (const auto& callback : callbacks) {
    callback(interactable);
  }
}

bool CustomButton::ClickSelf() {
  if (!interactable_) {
    return false;
  }
  EventSender::ScheduleEvent<TutorialsTouchButton>(this);
  if (button_play_sound_) {
    PlayFeedback(true);
  }
  // Runs after the event and the feedback, and no member is touched afterwards.
  on_click_.Invoke(*this);
  return true;
}

void CustomButton::UnClickSelf() {
  if (interactable_) {
    return;
  }
  EventSender::ScheduleEvent<TutorialsTouchButton>(this);
  if (button_play_sound_) {
    PlayFeedback(false);
  }
  on_un_click_.Invoke(*this);
}

// A click plays sound then haptic, an un-click haptic then sound.
void CustomButton::PlayFeedback(bool sound_first) const {
  if (sound_first) {
    AudioManager::Instance().PlaySound(sound_name_, 0);
  }
  VibrationController::Shock(platform::HapticKind::Medium);
  if (!sound_first) {
    AudioManager::Instance().PlaySound(sound_name_, 0);
  }
}

void CustomButton::OnPointerClick(platform::PointerEventData&) {
  // Decides by the returned value instead of reading the state again: a click handler that
  // disables the button must not turn the same tap into an un-click.
  if (!ClickSelf()) {
    UnClickSelf();
  }
}

void CustomButton::OnPointerDown(platform::PointerEventData& event) {
  KillPressTweens();
  if (touch_animation_) {
    // With the default step of 0.1 the scale goes from 1 to 1.1.
    StartScaleTween(1, 1 + press_scale_step_, kDownTweenId, down_tween_);
  }
  if (interactable_) {
    on_down_.Invoke(*this);
  }
  // Happens for a disabled button too, so a drag can still begin on it.
  if (platform::GameObject* handler = enclosing_handler_.Get()) {
    platform::PointerDispatch::Execute<platform::IPointerDownHandler>(
        *handler, [&event](platform::IPointerDownHandler& down) { down.OnPointerDown(event); });
  }
}

void CustomButton::OnPointerUp(platform::PointerEventData&) {
  Release();
}

void CustomButton::OnPointerCancel(platform::PointerEventData&) {
  Release();
}

void CustomButton::Release() {
  KillPressTweens();
  if (touch_animation_) {
    StartScaleTween(1 + press_scale_step_, 1, kUpTweenId, up_tween_);
  }
  // Judged at release time: a button disabled during the press has had OnDown but gets no OnUp.
  if (interactable_) {
    on_up_.Invoke(*this);
  }
}

void CustomButton::StartScaleTween(float from, float to, const char* id,
                                   std::shared_ptr<platform::Tweener>& slot) {
  platform::Transform& transform = GetTransform();
  // Starts from a fixed scale, not the current one, so quick repeated presses cannot add up.
  transform.SetLocalScale(VectorThree(from));
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // Without a tween manager the button jumps straight to the end scale, so it never stays at the
  // starting one.
  if (tweens == nullptr) {
    transform.SetLocalScale(VectorThree(to));
    return;
  }
  slot = platform::TransformTweens(*tweens, transform).Scale(VectorThree(to), press_duration_);
  slot->SetId(id);
}

void CustomButton::KillPressTweens() {
  for (std::shared_ptr<platform::Tweener>* slot : {&down_tween_, &up_tween_}) {
    if (*slot) {
      (*slot)->Kill();
      // Emptying the slot makes a second call harmless.
      slot->reset();
    }
  }
}

}  // namespace escape
