#pragma once

namespace escape {

// The most energy a gain may bring the bag to; the stamina rules implement it and start-up hands it to
// GameBag::SetEnergyCeiling.
class IEnergyCeiling {
 public:
  virtual ~IEnergyCeiling() = default;
  virtual int GetMaxStaminaUpperLimit() const = 0;
};

}  // namespace escape
