#pragma once

#include "platform/ComponentTypeBuilder.h"

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the framework's screen components under their class names with their template fields.
class FrameworkComponentTypes {
public:
  static void Register(platform::ComponentRegistry& registry);

private:
  template <typename T>
  static platform::ComponentTypeBuilder<T>& DialogFields(platform::ComponentTypeBuilder<T>& builder);
};

}  // namespace escape
