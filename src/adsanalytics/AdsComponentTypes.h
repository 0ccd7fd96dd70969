#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the ad screens' components under their class names with their template fields.
class AdsComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
