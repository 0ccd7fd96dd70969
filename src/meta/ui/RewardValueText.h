#pragma once

#include <string>

#include "playerdata/PropType.h"

namespace escape {

// A reward cell's amount: minutes for unlimited energy ("30m"), otherwise "x" and the amount ("x120").
inline std::string RewardValueText(PropType type, int value) {
  return type == PropType::EnergyTime ? std::to_string(value) + "m" : "x" + std::to_string(value);
}

}  // namespace escape
