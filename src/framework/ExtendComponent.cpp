/*
 * Small shortcuts that go from a component or transform to the object data behind it.
 */
#include "framework/ExtendComponent.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace escape {

platform::Rect ExtendComponent::Rect(const platform::Component& component) {
  if (const auto* rect_transform = component.GetGameObject().GetComponent<platform::RectTransform>()) {
    return rect_transform->GetRect();
  }
  // The error is logged rather than thrown, so callers carry on with a value-initialised
  // rectangle.
  platform::Log::Error("ExtendComponent.Rect: ", component.Describe(), " has no RectTransform");
  return {};
}

void ExtendComponent::SetScale(platform::Transform& transform, float v) {
  // The setter takes all three axes, so z is read back to keep it.
  transform.SetLocalScale({v, v, transform.LocalScale().z});
}

void ExtendComponent::DestroySelf(platform::Component& component) {
  component.GetGameObject().Destroy();
}

}  // namespace escape
