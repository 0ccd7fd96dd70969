#include "framework/ui/LayerContainerCloseButton.h"

#include "framework/ExtendAction.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/PointerClickRelay.h"
#include "platform/GameObject.h"

namespace escape {

void LayerContainerCloseButton::OnCreate() {
  auto* button = GetGameObject().GetComponent<PointerClickRelay>();
  if (button == nullptr) {
    button = GetGameObject().AddComponent<PointerClickRelay>();
  }
  button->AddOnClick(SafeCallback<>(Handle(), [this] { OnClick(); }));
}

void LayerContainerCloseButton::OnClick() {
  const std::vector<SafeCallback<>> reactions = on_close_;
  for (const SafeCallback<>& reaction : reactions) {
    ExtendAction::InvokeSafe(reaction);
  }
  if (auto* container = GetGameObject().GetComponentInParent<LayerContainer>()) {
    container->Close();
  }
}

}  // namespace escape
