#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the fail banners' components under their class names with their template fields.
class FailBannerComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
