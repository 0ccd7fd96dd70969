/*
 * Binds the configuration manager's four level tables by reference, in the order the struct
 * declares its members.
 */
#include "levelscene/flow/LevelChoiceTables.h"

#include "framework/ConfigManager.h"

namespace escape {

LevelChoiceTables LevelChoiceTables::FromConfig() {
  return {ConfigManager::GameFixedLevelData(), ConfigManager::GameLevelData(),
          ConfigManager::GameLevelLoopStage(), ConfigManager::TypeLabelLevelData()};
}

}  // namespace escape
