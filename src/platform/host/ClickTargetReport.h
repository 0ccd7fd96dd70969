#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Engine;

// The report's "buttons": every active object of the scene with an enabled click handler and a UI rectangle,
// in hierarchy order, as {"name", "path" (names from the root, "/"-joined), "rect" (window pixels from the
// top left), "reachable" (its middle lies in the window and a tap there lands on it or below it, nothing
// covers it)}, so that a driver taps what is on screen by name instead of by layout.
class ClickTargetReport {
 public:
  static nlohmann::json Build(const Engine& engine);
};

}  // namespace platform
