#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the framework's template components under their class names with their template fields: the
// language labels, the button and its image look, the animation sound event and the small widgets.
class FrameworkComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);

 private:
  // The small screen and effect components.
  static void RegisterWidgets(platform::ComponentRegistry& registry);
  // The effect behaviours of the effect library.
  static void RegisterEffects(platform::ComponentRegistry& registry);
};

}  // namespace escape
