#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"

namespace escape {

class ExtendComponent {
 public:
  // The rectangle of the component's RectTransform; an empty one, logged, when its object has none.
  static platform::Rect Rect(const platform::Component& component);
  // Local scale becomes (v, v, old z).
  static void SetScale(platform::Transform& transform, float v);
  // Destroys the component's whole object at the end of the frame.
  static void DestroySelf(platform::Component& component);
  // The T on the child found by name or "/"-separated path; null when the child or the component is missing.
  template <typename T>
  static T* FindComponent(const platform::Transform& transform, std::string_view child_name) {
    const platform::GameObject* child = transform.Owner().FindChild(child_name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace escape
