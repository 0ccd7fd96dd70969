#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the start-up screens (the loading screen and the restart's loading dialog) with their fields.
class StartupComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
