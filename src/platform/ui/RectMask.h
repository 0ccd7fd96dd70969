#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

#include <optional>

namespace platform {

class GameObject;
class RectTransform;

// Clips what its object's subtree draws, and where it takes taps, to its rectangle (the screen-aligned
// bounds of its corners). Nested masks clip to the overlap of all of them. Active and enabled masks count.
class RectMask final : public Component {
 public:
  // The rectangle of this mask in screen pixels.
  Rect ScreenRect() const;
  // The overlap of the masks on the object and its ancestors; nothing when none encloses it. An empty rect
  // means fully clipped.
  static std::optional<Rect> ClipFor(const GameObject& object);
  // The screen-aligned bounds of a rectangle's corners.
  static Rect ScreenBounds(const RectTransform& rect);
};

}  // namespace platform
