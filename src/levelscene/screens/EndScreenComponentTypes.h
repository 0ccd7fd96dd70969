#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the end screens' dialogs for their templates.
class EndScreenComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
