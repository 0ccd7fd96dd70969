#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the meta screens' components under their class names with their template fields.
class MetaComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
