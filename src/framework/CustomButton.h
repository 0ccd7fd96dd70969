#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ButtonEvent.h"
#include "framework/IEventSender.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/PointerHandlers.h"

namespace escape {

// The button of every screen. A tap on an enabled button is a click (OnClick), on a disabled one an un-click
// (OnUnClick); both post TutorialsTouchButton and, with ButtonPlaySound, play the button's sound and a medium
// haptic pulse, each gated by the player's switches. Presses call OnDown and OnUp only while enabled. The
// button grows by the scale step while pressed, and with penetrate it hands its pointer-down on to the
// enclosing handler found at creation (a scroll view). Main thread only.
class CustomButton final : public platform::Component,
                           public platform::IPointerClickHandler,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerCancelHandler,
                           public IEventSender {
 public:
  static constexpr const char* kDefaultSound = "sound_button";
  static constexpr const char* kDownTweenId = "MButton_Down_Scale";
  static constexpr const char* kUpTweenId = "MButton_Up_Scale";

  bool Interactable() const { return interactable_; }
  // Tells the look components below the button.
  void SetInteractable(bool interactable);

  bool TouchAnimation() const { return touch_animation_; }
  void SetTouchAnimation(bool touch_animation) { touch_animation_ = touch_animation; }
  float PressDuration() const { return press_duration_; }
  void SetPressDuration(float seconds) { press_duration_ = seconds; }
  float PressScaleStep() const { return press_scale_step_; }
  void SetPressScaleStep(float step) { press_scale_step_ = step; }
  // Read at creation.
  bool Penetrate() const { return penetrate_; }
  void SetPenetrate(bool penetrate) { penetrate_ = penetrate; }
  bool ButtonPlaySound() const { return button_play_sound_; }
  void SetButtonPlaySound(bool play) { button_play_sound_ = play; }
  const std::string& SoundName() const { return sound_name_; }
  void SetSoundName(std::string sound_name) { sound_name_ = std::move(sound_name); }

  // Free data that screens attach to a button (the language list keeps a language name in ButtonParam).
  int ButtonTag() const { return button_tag_; }
  void SetButtonTag(int tag) { button_tag_ = tag; }
  const std::string& ButtonMsg() const { return button_msg_; }
  void SetButtonMsg(std::string msg) { button_msg_ = std::move(msg); }
  const std::any& ButtonParam() const { return button_param_; }
  void SetButtonParam(std::any param) { button_param_ = std::move(param); }

  ButtonEvent& OnClick() { return on_click_; }
  ButtonEvent& OnDown() { return on_down_; }
  ButtonEvent& OnUp() { return on_up_; }
  ButtonEvent& OnUnClick() { return on_un_click_; }
  // Called with the new state at every Interactable write.
  void AddInteractableChanged(std::function<void(bool)> callback) {
    interactable_changed_.push_back(std::move(callback));
  }

  // The click paths, for screens that click a button themselves: false when the button is disabled.
  bool ClickSelf();
  void UnClickSelf();

  static platform::Vector3 VectorThree(float v) { return {v, v, v}; }

  void OnPointerClick(platform::PointerEventData& event) override;
  void OnPointerDown(platform::PointerEventData& event) override;
  void OnPointerUp(platform::PointerEventData& event) override;
  void OnPointerCancel(platform::PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Release();
  void KillPressTweens();
  // Sets the scale to `from` on every axis and tweens it to `to`.
  void StartScaleTween(float from, float to, const char* id, std::shared_ptr<platform::Tweener>& slot);
  void PlayFeedback(bool sound_first) const;

  bool interactable_ = true;
  bool touch_animation_ = true;
  float press_duration_ = 0.1f;
  float press_scale_step_ = 0.1f;
  bool penetrate_ = false;
  bool button_play_sound_ = true;
  std::string sound_name_ = kDefaultSound;
  int button_tag_ = 0;
  std::string button_msg_;
  std::any button_param_;
  ButtonEvent on_click_;
  ButtonEvent on_down_;
  ButtonEvent on_up_;
  ButtonEvent on_un_click_;
  platform::WeakHandle<platform::GameObject> enclosing_handler_;
  std::vector<std::function<void(bool)>> interactable_changed_;
  std::shared_ptr<platform::Tweener> down_tween_;
  std::shared_ptr<platform::Tweener> up_tween_;
};

}  // namespace escape
