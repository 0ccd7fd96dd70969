#pragma once

#include "playerdata/PropType.h"

namespace escape {

// What the HUD needs of screens and records above it: the player's level, the coin shop, the in-level
// settings and the level's prop-purchase cost.
class IEscapeHudServices {
 public:
  virtual ~IEscapeHudServices() = default;
  virtual int PlayerLevel() const = 0;
  // Raises the player's level past the won level with its reward due, in one stored step.
  virtual void WinPlayerLevel(int won_level) = 0;
  // Reports the store opening for too few coins and opens the coin shop.
  virtual void OpenCoinShop() = 0;
  virtual void OpenSettings() = 0;
  virtual void AddPropCoinCost(PropType prop, int coins) = 0;
};

}  // namespace escape
