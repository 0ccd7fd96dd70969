#pragma once

#include "framework/LevelConfigRecords.h"
#include "framework/OrderedIntMap.h"

namespace escape {

// The four tables a level number is chosen from. References: the tables outlive the choice, and a
// configuration reload refills them in place.
struct LevelChoiceTables {
  const OrderedIntMap<GameFixedLevelData>& Fixed;
  const OrderedIntMap<GameLevelData>& Levels;
  const OrderedIntMap<GameLevelLoopStage>& Stages;
  const OrderedIntMap<TypeLabelLevelData>& Labels;

  // The tables the configuration manager holds now.
  static LevelChoiceTables FromConfig();
};

}  // namespace escape
