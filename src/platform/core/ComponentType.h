#pragma once

#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct BindContext;

// Binds one template field of a component; returns what was wrong with the value, or nothing when it was
// bound.
using FieldBinder =
    std::function<std::optional<std::string>(Component&, const BindContext&, const nlohmann::ordered_json&)>;

// A component type that templates can name: how to make one and the fields it takes.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, FieldBinder, std::less<>> fields;
};

}  // namespace platform
