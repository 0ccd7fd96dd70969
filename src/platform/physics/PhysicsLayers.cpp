/*
 * Keeps a table of names indexed by layer number, in which an empty string marks an unnamed layer.
 * Define and GetMask both go through NameToLayer, the first to keep names unique and the second to
 * turn them into bits.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/Log.h"

namespace platform {

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void PhysicsLayers::Define(int layer, std::string name) {
  // Only the new name is checked for duplicates, so a layer that already has a name, built-in ones
  // included, can be renamed.
  if (layer < 0 || layer >= kCount || name.empty() || NameToLayer(name) >= 0) {
    Log::Warning("physics layer ", layer, " '", name, "' refused");
    return;
  }
  names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  for (int layer = 0; layer < kCount; ++layer) {
    // Without the empty check an empty name would match the first unnamed slot, 3 after
    // construction, instead of giving -1.
    if (!name.empty() && names_[static_cast<std::size_t>(layer)] == name) {
      return layer;
    }
  }
  return -1;
}

std::string_view PhysicsLayers::LayerToName(int layer) const {
  return layer >= 0 && layer < kCount ? std::string_view(names_[static_cast<std::size_t>(layer)])
                                      : std::string_view();
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (const std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("physics layer '", name, "' is not defined");
      continue;
    }
    // "Water" and "UI" together give 0x10 | 0x20 = 0x30.
    mask |= std::uint32_t{1} << layer;
  }
  return mask;
}

}  // namespace platform
