/*
 * Fills a registry with the platform's own types on construction and looks types up by name; a
 * found pointer outlasts later registrations, since std::map does not move its entries.
 */
#include "platform/template/ComponentRegistry.h"

#include "platform/template/PlatformComponentTypes.h"

namespace platform {

ComponentRegistry::ComponentRegistry() {
  PlatformComponentTypes::Register(*this);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found != types_.end() ? &found->second : nullptr;
}

}  // namespace platform
