/*
 * Works out clip rectangles on screen: ClipFor climbs from an object through its ancestors and
 * intersects the bounds of the live masks it meets.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

Rect RectMask::ScreenRect() const {
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  return rect != nullptr ? ScreenBounds(*rect) : Rect{};
}

Rect RectMask::ScreenBounds(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  double min_x = corners[0].x;
  double min_y = corners[0].y;
  double max_x = min_x;
  double max_y = min_y;
  // Taking the extremes of all corners also covers rotation: a 10 by 10 square turned by 45
  // degrees gives a box about 14.1 wide and high.
  for (const Vector3& corner : corners) {
    min_x = std::min(min_x, corner.x);
    min_y = std::min(min_y, corner.y);
    max_x = std::max(max_x, corner.x);
    max_y = std::max(max_y, corner.y);
  }
  return {min_x, min_y, max_x - min_x, max_y - min_y};
}

std::optional<Rect> RectMask::ClipFor(const GameObject& object) {
  std::optional<Rect> clip;
  for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
    for (const RectMask* mask : current->GetComponents<RectMask>()) {
      if (!mask->IsActiveAndEnabled()) {
        continue;
      }
      const Rect rect = mask->ScreenRect();
      // The first mask found is taken whole, as there is nothing yet to intersect it with.
      clip = clip ? clip->Intersection(rect) : rect;
    }
  }
  return clip;
}

}  // namespace platform
