/*
 * Gives a graphic a RectTransform on creation, unless its object already has one, and tests taps
 * against that rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::OnCreate() {
  if (GetGameObject().GetComponent<RectTransform>() == nullptr) {
    GetGameObject().AddComponent<RectTransform>();
  }
}

RectTransform* Graphic::GetRectTransform() const {
  // Looked up at each call, so no pointer to a destroyed rectangle is kept.
  return GetGameObject().GetComponent<RectTransform>();
}

bool Graphic::IsHitAt(Vector2 point) const {
  const RectTransform* rect = GetRectTransform();
  return rect != nullptr && rect->ContainsWorldPoint(point);
}

}  // namespace platform
