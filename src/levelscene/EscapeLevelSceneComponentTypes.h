#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the level scene's template components under their class names with their template fields.
class EscapeLevelSceneComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
