#pragma once

#include <memory>
#include <string>

#include "framework/EventListener.h"
#include "platform/core/Component.h"
#include "platform/tween/Tweener.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;

// The home energy counter: count and maximum, the infinite symbol while energy is unlimited, and a countdown
// to the next point (or to the end of the unlimited time); its add button opens the stamina screen when the
// player has none.
class PropStamina final : public platform::Component {
 public:
  void Redraw();
  // "mm:ss" under an hour, else "hh:mm:ss".
  static std::string CountdownText(int seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool has_focus) override;

 private:
  friend class HomeShellComponentTypes;

  void StopCountdown();
  void OnAddClick();

  platform::Label* count_down_tex_ = nullptr;
  platform::Label* stamina_count_tex_ = nullptr;
  platform::GameObject* infinite_symbol_ = nullptr;
  platform::GameObject* add_icon_ = nullptr;
  CustomButton* add_button_ = nullptr;
  std::unique_ptr<EventListener> event_listener_;
  std::shared_ptr<platform::Tweener> countdown_;
  bool is_add_registered_ = false;
};

}  // namespace escape
