#pragma once

#include "platform/Component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class GameObject;
class TemplateBinding;

// The component a field is being bound on, with the object it will be attached to.
struct FieldTarget {
  Component& component;
  GameObject& owner;
  const TemplateBinding& binding;
};

// Binds one template field; returns what was wrong with the value, or nothing when it was bound.
using FieldBinder = std::function<std::optional<std::string>(FieldTarget, const nlohmann::ordered_json&)>;

// A component type that templates can name: how to make one and the fields it takes.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, FieldBinder, std::less<>> fields;
};

}  // namespace platform
