#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the home shell's components, its pages' and the home entrances' under their class names.
class HomeShellComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
