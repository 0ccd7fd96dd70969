#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the home page's shared components (the reward fly effect) under their class names.
class HomeComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
