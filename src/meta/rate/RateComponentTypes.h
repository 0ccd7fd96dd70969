#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the star-rating dialog and its stars under their class names.
class RateComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
