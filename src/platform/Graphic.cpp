/*
 * Makes sure a graphic's object has a RectTransform, adding one on creation only if none is there,
 * and hit-tests against it; without one, nothing is hit.
 */
#include "platform/Graphic.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

void Graphic::OnCreate() {
  if (GetGameObject().GetComponent<RectTransform>() == nullptr) {
    GetGameObject().AddComponent<RectTransform>();
  }
}

RectTransform* Graphic::GetRectTransform() const {
  return GetGameObject().GetComponent<RectTransform>();
}

bool Graphic::IsHitAt(Vector2 point) const {
  const RectTransform* rect = GetRectTransform();
  return rect != nullptr && rect->ContainsWorldPoint(point);
}

}  // namespace platform
