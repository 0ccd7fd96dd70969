#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The 32 named physics layers of the project. "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4
// and "UI" 5 are built in; the game names the others. Layer masks are 1 << layer.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  PhysicsLayers();

  // Refused with a warning when the number is out of range or the name empty or already in use.
  void Define(int layer, std::string name);
  // -1 when no layer has this name.
  int NameToLayer(std::string_view name) const;
  // Empty when unnamed or out of range.
  std::string_view LayerToName(int layer) const;
  // The mask of the named layers; unknown names add nothing (with a warning).
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace platform
