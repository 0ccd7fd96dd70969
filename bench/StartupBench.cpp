#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "startup/BootScene.h"

namespace {

// From nothing to the frame in which level 1 is asked to start: engine, templates, preference store, version
// data, the whole start-up sequence with the configuration read from the shipped packages, headless.
void BM_ColdStartToFirstLevelFrame(benchmark::State& state) {
  for (auto _ : state) {
    escape::testing::BootScene scene;
    scene.Boot();
    const int frames = scene.RunUntil([&] { return scene.level.launches > 0; });
    if (frames < 0) {
      state.SkipWithError("level 1 was never asked to start");
      break;
    }
    benchmark::DoNotOptimize(frames);
  }
}
BENCHMARK(BM_ColdStartToFirstLevelFrame)->Unit(benchmark::kMillisecond);

// The floor under it: reading the bytes of every shipped package and the version data.
void BM_ReadShippedPackageBytes(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ESCAPE_PACKAGES_DIR)) {
      if (entry.is_regular_file()) {
        std::ifstream stream(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        total += bytes.str().size();
      }
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadShippedPackageBytes)->Unit(benchmark::kMillisecond);

}  // namespace
