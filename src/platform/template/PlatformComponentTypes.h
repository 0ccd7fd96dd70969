#pragma once

namespace platform {

class ComponentRegistry;

// Registers the platform's own components under their class names ("Image", "Label", "Canvas", ...) with
// their template fields.
class PlatformComponentTypes {
 public:
  static void Register(ComponentRegistry& registry);

 private:
  // Toggles, text fields, drop-downs, masks, grids and recycling lists.
  static void RegisterWidgets(ComponentRegistry& registry);
};

}  // namespace platform
