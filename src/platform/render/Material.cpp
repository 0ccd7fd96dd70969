/*
 * Looks properties up in separate maps for colours and numbers, so one name can hold both, and a
 * failed lookup adds no entry.
 */
#include "platform/render/Material.h"

namespace platform {

std::optional<Color> Material::GetColor(const std::string& property) const {
  const auto found = colors_.find(property);
  return found != colors_.end() ? std::optional<Color>(found->second) : std::nullopt;
}

std::optional<double> Material::GetFloat(const std::string& property) const {
  const auto found = floats_.find(property);
  return found != floats_.end() ? std::optional<double>(found->second) : std::nullopt;
}

}  // namespace platform
