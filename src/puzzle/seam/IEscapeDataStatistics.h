#pragma once

#include "playerdata/PropType.h"

namespace escape {

class EscapeMapData;
struct FinalLoadedLevelConfig;

// The play statistics of the level being played.
class IEscapeDataStatistics {
 public:
  virtual ~IEscapeDataStatistics() = default;
  // The level's start (its board as loaded), its win and each fail dialog; a board without player data
  // records none of them.
  virtual void LevelStart(const FinalLoadedLevelConfig& /*level_config*/, const EscapeMapData& /*map_data*/) {
  }
  virtual void LevelVictory() {}
  virtual void LevelShowRevive() {}
  // Valid hole taps.
  virtual void AddValidStep(int count) = 0;
  // StationPlus, Rainbow and UFO uses; other types are ignored.
  virtual void AddPropUseCount(PropType type, int count) = 0;
};

}  // namespace escape
