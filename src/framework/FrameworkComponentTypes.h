#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the framework's template components under their class names with their template fields: the
// language labels, the button and its image look, and the animation sound event.
class FrameworkComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
