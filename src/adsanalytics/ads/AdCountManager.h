#pragma once

#include "playerdata/PropType.h"

namespace platform {
class WallClock;
}

namespace escape {

// The daily quota of ads that buy energy, kept in the player's GameAdsData. The refill compares the full
// local date of the last refill, so a return on the same day of a later month refills too.
class AdCountManager {
 public:
  explicit AdCountManager(const platform::WallClock& clock) : clock_(clock) {}

  // The daily refill, once per process at start-up.
  void UpdateData();
  // Clamps every stored remaining count to its quota; a negative count becomes the quota.
  void CheckConfigChange();
  // Energy: the daily quota (-1 read as 99999); other types 0.
  static int GetMaxPropAdCount(PropType type);
  static int GetSurplusPropAdCount(PropType type);
  static void UsePropAdCount(PropType type, int count);

 private:
  const platform::WallClock& clock_;
};

}  // namespace escape
