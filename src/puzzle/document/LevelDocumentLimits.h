#pragma once

#include <cstddef>

namespace escape {

// Bounds checked before anything is allocated from a level document.
struct LevelDocumentLimits {
  static constexpr std::size_t MaxDocumentBytes = 4 * 1024 * 1024;
  static constexpr int MinMapSide = 2;
  static constexpr int MaxMapSide = 256;
  static constexpr int MaxEntranceSide = 8;
  static constexpr std::size_t MaxEntranceRounds = 1024;
  static constexpr std::size_t MaxGoalLanes = 16;
  static constexpr std::size_t MaxBoxesPerLane = 256;
  static constexpr std::size_t MaxStationBlocks = 16;
};

}  // namespace escape
