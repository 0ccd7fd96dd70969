#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector2.h"

namespace platform {

// What a pointer handler learns about the one pointer. Positions are screen pixels from the bottom left.
struct PointerEventData {
  int pointer_id = 0;
  Vector2 position;
  Vector2 press_position;
  // Movement since the previous event of this press.
  Vector2 delta;
  // The topmost graphic's object under the pointer when it went down.
  WeakHandle<GameObject> press_hit;
  // The object that received the pointer-down (or, without one, the click handler).
  WeakHandle<GameObject> press_target;
  // The object being dragged, once a drag has begun.
  WeakHandle<GameObject> drag_target;
  bool dragging = false;
};

}  // namespace platform
