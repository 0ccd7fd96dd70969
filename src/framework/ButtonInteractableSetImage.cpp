/*
 * Remembers the image's sprite at creation and swaps it with the disabled sprite whenever the
 * button's state is written.
 */
#include "framework/ButtonInteractableSetImage.h"

#include "platform/core/GameObject.h"

namespace escape {

void ButtonInteractableSetImage::InitSet() {
  platform::Image* image = GetGameObject().GetComponent<platform::Image>();
  SetImage(image);
  if (image != nullptr) {
    normal_sprite_ = image->Sprite();
  }
}

void ButtonInteractableSetImage::Interactable(bool interactable) {
  platform::Image* image = GetGraphic();
  // Without a disabled sprite the image stays untouched and listeners hear nothing.
  if (image == nullptr || disabled_sprite_.empty()) {
    return;
  }
  image->SetSprite(interactable ? normal_sprite_ : disabled_sprite_);
  RaiseLoadCompleted();
}

}  // namespace escape
