#pragma once

#include "playerdata/PropType.h"

namespace escape {

// The play statistics of the level being played.
class IEscapeDataStatistics {
 public:
  virtual ~IEscapeDataStatistics() = default;
  // Valid hole taps.
  virtual void AddValidStep(int count) = 0;
  // StationPlus, Rainbow and UFO uses; other types are ignored.
  virtual void AddPropUseCount(PropType type, int count) = 0;
};

}  // namespace escape
