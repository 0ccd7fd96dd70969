#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the developer tools that reach the ad services, and the buttons that open the tools.
class AdsDevToolComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
