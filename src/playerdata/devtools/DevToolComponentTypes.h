#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the developer tools' screen components with their template fields.
class DevToolComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
