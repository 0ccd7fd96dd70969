#pragma once

#include "platform/core/ComponentType.h"
#include "platform/core/Log.h"
#include "platform/template/FieldBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The component types templates can name, by type name. It starts with the platform's own (see
// PlatformComponentTypes); the game registers its components with their bindable fields:
//   registry.Register<ScoreView>("ScoreView").Reference("title", &ScoreView::title_);
// Fields are bound before the component is attached to its object (so that its creation hook sees them):
// a setter used as a field must not reach the object. A name registered twice keeps the first registration
// and logs an error.
class ComponentRegistry {
 public:
  ComponentRegistry();

  // T must be default-constructible.
  template <typename T>
  FieldBuilder<T> Register(std::string name);
  // Null when unknown.
  const ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

template <typename T>
FieldBuilder<T> ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                "a registered type is a default-constructible Component");
  if (types_.contains(name)) {
    Log::Error("component type '", name, "' registered twice; the first registration stays");
    return FieldBuilder<T>([](std::string, typename FieldBuilder<T>::Binder) {});
  }
  ComponentType& type = types_[name];
  type.name = name;
  type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  return FieldBuilder<T>([&type](std::string field, typename FieldBuilder<T>::Binder binder) {
    type.fields[std::move(field)] = [binder = std::move(binder)](Component& component,
                                                                 const BindContext& context,
                                                                 const nlohmann::ordered_json& json) {
      return binder(static_cast<T&>(component), context, json);
    };
  });
}

}  // namespace platform
