#pragma once

namespace escape {

// The stamina rules that the bag and the other subsystems rely on.
class StaminaManager {
public:
  // The most stamina a gain may bring the bag to: MaxStaminaUpperLimit of stamina_const.
  static int GetMaxStaminaUpperLimit();
};

}  // namespace escape
