#include "framework/ExtendComponent.h"

namespace escape {

void ExtendComponent::SetScale(platform::Transform& transform, float v) {
  transform.SetLocalScale({v, v, transform.LocalScale().z});
}

void ExtendComponent::DestroySelf(platform::Component& component) {
  component.GetGameObject().Destroy();
}

}  // namespace escape
