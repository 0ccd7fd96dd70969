#pragma once

#include <string>

namespace escape {

// The count label of a store reward: "x{0}m" for unlimited energy (minutes), "x{0}" otherwise.
class StoreCountText {
 public:
  static constexpr int kEnergyTimeId = 21;

  static std::string Format(int prop_id, int count) {
    return "x" + std::to_string(count) + (prop_id == kEnergyTimeId ? "m" : "");
  }
};

}  // namespace escape
