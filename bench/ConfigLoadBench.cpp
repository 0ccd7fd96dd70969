/*
 * Times a full load of the configs into the process-wide ConfigManager, once from the content
 * folder and once from texts read into memory beforehand, so that the difference shows the cost of
 * file access. Both benchmarks hand their source to LoadRepeatedly, which resets the manager
 * before and after so that neither run leaves its source to the other.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/MemoryTextAssetSource.h"

namespace {

void LoadRepeatedly(benchmark::State& state, std::shared_ptr<escape::ITextAssetSource> source) {
  escape::ConfigManager::Reset();
  escape::ConfigManager::SetTextSource(std::move(source));
  for (auto _ : state) {
    auto task = escape::ConfigManager::LoadAllConfigs(false);
    // The load is a task that advances by steps; resuming it until it reports no more work makes
    // one iteration one whole load.
    while (task.Resume()) {
    }
  }
  benchmark::DoNotOptimize(escape::ConfigManager::GameLevelData().size());
  escape::ConfigManager::Reset();
}

// Every table and constant group of the shipped content, read from the content folder.
void BM_LoadAllConfigsFromContentFolder(benchmark::State& state) {
  LoadRepeatedly(state, std::make_shared<escape::ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
}
BENCHMARK(BM_LoadAllConfigsFromContentFolder)->Unit(benchmark::kMillisecond);

// The same texts held in memory: parsing and filling alone.
void BM_LoadAllConfigsFromMemory(benchmark::State& state) {
  auto memory = std::make_shared<escape::MemoryTextAssetSource>();
  for (const char* package : {"gameconfig/json", "gameconfig/const"}) {
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_CONTENT_DIR) / package)) {
      std::ifstream stream(file.path());
      std::ostringstream text;
      text << stream.rdbuf();
      // The key is the folder plus the file name without its extension: x.json in gameconfig/json
      // is put under "gameconfig/json" and "x".
      memory->Put(package, file.path().stem().string(), text.str());
    }
  }
  LoadRepeatedly(state, memory);
}
BENCHMARK(BM_LoadAllConfigsFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
