/*
 * Connects the button on the same object to the enclosing screen: creation subscribes to the
 * click, and each tap runs the added reactions in order before the screen is asked to close.
 */
#include "framework/ui/LayerContainerCloseButton.h"

#include "framework/CustomButton.h"
#include "framework/ExtendAction.h"
#include "framework/ui/LayerContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void LayerContainerCloseButton::OnCreate() {
  auto* button = GetGameObject().GetComponent<CustomButton>();
  if (button == nullptr) {
    platform::Log::Warning("LayerContainerCloseButton: ", Describe(), " has no CustomButton on its object");
    return;
  }
  button->OnClick().AddListener([self = Handle()](CustomButton&) {
    if (auto* live = dynamic_cast<LayerContainerCloseButton*>(self.Get())) {
      live->OnClick();
    }
  });
}

void LayerContainerCloseButton::OnClick() {
  // Iterates over a copy, since a reaction that calls AddOnClose would otherwise grow the vector
  // under the loop.
  const std::vector<SafeCallback<>> reactions = on_close_;
  for (const SafeCallback<>& reaction : reactions) {
    ExtendAction::InvokeSafe(reaction);
  }
  if (auto* container = GetGameObject().GetComponentInParent<LayerContainer>()) {
    container->Close();
  }
}

}  // namespace escape
