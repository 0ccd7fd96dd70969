#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Engine;
class Graphic;

// Finds the graphic a tap lands on: the topmost in drawing order (higher sorting order first, then later in
// the hierarchy) that catches input, lies under the point inside its RectMasks, and is not under a canvas
// group that lets taps through. Colour alpha plays no part.
class UIRaycaster {
 public:
  // Null when the tap reaches no UI.
  static Graphic* Raycast(const Engine& engine, Vector2 screen_point);
};

}  // namespace platform
