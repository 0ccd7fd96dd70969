#pragma once

#include <string>

#include "framework/ButtonInteractableSetImageBase.h"

namespace escape {

// Shows the disabled sprite on its object's image while the button is disabled, the sprite it had at
// creation otherwise.
class ButtonInteractableSetImage final : public ButtonInteractableSetImageBase {
 public:
  ButtonInteractableSetImage() = default;
  explicit ButtonInteractableSetImage(std::string disabled_sprite)
      : disabled_sprite_(std::move(disabled_sprite)) {}

  const std::string& DisabledSprite() const { return disabled_sprite_; }
  void SetDisabledSprite(std::string sprite) { disabled_sprite_ = std::move(sprite); }
  const std::string& NormalSprite() const { return normal_sprite_; }

  void InitSet() override;
  void Interactable(bool interactable) override;

 private:
  std::string disabled_sprite_;
  std::string normal_sprite_;
};

}  // namespace escape
