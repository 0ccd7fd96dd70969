#pragma once

#include <nlohmann/json.hpp>

namespace escape {

// What the in-level HUD shows, for the run report: the level labels, the difficulty badge, each prop button's
// lock, unlock level, count and selection, and the running tutorial: a level tutorial as {"level", "step"}, a
// prop tutorial as {"prop", "step"}; null while no HUD is open.
class LevelHudReport {
 public:
  static nlohmann::json Report();
};

}  // namespace escape
