#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the season pass's screens and rows under their class names with their template fields.
class BattlePassComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
