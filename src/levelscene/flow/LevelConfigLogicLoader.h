#pragma once

#include <memory>

#include "framework/Singleton.h"
#include "levelscene/flow/LevelLoopManager.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace escape {

// Turns a level number into the level to play: the fixed table first, then the loop stages with a generator
// seeded from the number, so the same number gives the same level everywhere.
class LevelConfigLogicLoader final : public Singleton<LevelConfigLogicLoader> {
 public:
  // Builds the loop indexes over the configuration manager's tables; again after a configuration reload.
  void InitData();
  // The same, over other tables (tests, tools).
  void InitData(LevelChoiceTables tables);

  // Deterministic; builds the indexes first when InitData has not run.
  FinalLoadedLevelConfig Load(int level);

 private:
  friend class Singleton<LevelConfigLogicLoader>;
  LevelConfigLogicLoader() = default;

  std::unique_ptr<LevelLoopManager> loop_manager_;
};

}  // namespace escape
