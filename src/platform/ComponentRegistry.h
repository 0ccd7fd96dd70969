#pragma once

#include "platform/ComponentType.h"
#include "platform/ComponentTypeBuilder.h"
#include "platform/Log.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The component types templates can name, by type name. It starts with the platform's own (see
// PlatformComponentTypes); the game registers its components with their bindable fields:
//   registry.Register<EscapeGameUI>("EscapeGameUI").Reference("settingButton",
//   &EscapeGameUI::setting_button_);
// Fields are bound before the component is attached to its object (so that its creation hook sees them):
// a setter used as a field must not reach the object. A name registered twice keeps the first registration
// and logs an error.
class ComponentRegistry {
 public:
  ComponentRegistry();

  // T must be default-constructible.
  template <typename T>
  ComponentTypeBuilder<T> Register(std::string name);
  // Null when unknown.
  const ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
  // Fields declared on a refused duplicate land here and are dropped.
  ComponentType discarded_;
};

template <typename T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                "a registered type is a default-constructible Component");
  if (types_.contains(name)) {
    Log::Error("component type '", name, "' registered twice; the first registration stays");
    discarded_ = ComponentType{};
    return ComponentTypeBuilder<T>(discarded_);
  }
  ComponentType& type = types_[name];
  type.name = name;
  type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  return ComponentTypeBuilder<T>(type);
}

}  // namespace platform
