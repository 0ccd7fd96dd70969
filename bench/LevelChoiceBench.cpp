#include <benchmark/benchmark.h>

#include <memory>

#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"

namespace {

void LoadShippedTables() {
  escape::ConfigManager::Reset();
  escape::ConfigManager::SetTextSource(
      std::make_shared<escape::ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
  escape::ConfigManager::Initialized();
}

// One choice, cycling through levels 1 to 10,000 (fixed and looped).
void BM_LevelChoiceLoad(benchmark::State& state) {
  LoadShippedTables();
  auto& loader = escape::LevelConfigLogicLoader::Instance();
  loader.InitData();
  int level = 0;
  for (auto _ : state) {
    level = level % 10000 + 1;
    benchmark::DoNotOptimize(loader.Load(level).GameLevelCfg.GoalId);
  }
  escape::ConfigManager::Reset();
}
BENCHMARK(BM_LevelChoiceLoad);

// The label index and loop groups, built once per start-up and configuration reload.
void BM_LevelChoiceIndexBuild(benchmark::State& state) {
  LoadShippedTables();
  for (auto _ : state) {
    escape::LevelConfigLogicLoader::Instance().InitData();
  }
  escape::ConfigManager::Reset();
}
BENCHMARK(BM_LevelChoiceIndexBuild);

}  // namespace
