#pragma once

#include "framework/ButtonInteractableSetBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"

namespace escape {

// Shows its "on" object while the button is enabled and its "off" object while it is disabled; either may be
// unset.
class ButtonInteractableSetShow final : public ButtonInteractableSetBase {
 public:
  void SetOnObject(platform::GameObject* on) {
    on_ = on != nullptr ? on->Handle() : platform::WeakHandle<platform::GameObject>();
  }
  void SetOffObject(platform::GameObject* off) {
    off_ = off != nullptr ? off->Handle() : platform::WeakHandle<platform::GameObject>();
  }

  void Interactable(bool interactable) override {
    if (platform::GameObject* on = on_.Get()) {
      on->SetActive(interactable);
    }
    if (platform::GameObject* off = off_.Get()) {
      off->SetActive(!interactable);
    }
  }

 private:
  platform::WeakHandle<platform::GameObject> on_;
  platform::WeakHandle<platform::GameObject> off_;
};

}  // namespace escape
