#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "ColdStart.h"
#include "ShippedPackages.h"
#include "startup/BootScene.h"

namespace {

// From nothing to the frame in which the start-up asks for level 1, headless and without a level scene or a
// drawn frame: engine, templates, preference store, version data, the whole start-up sequence with the
// configuration read from the shipped packages.
void BM_HeadlessBootToLevelOneRequest(benchmark::State& state) {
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
BENCHMARK(BM_HeadlessBootToLevelOneRequest)->Unit(benchmark::kMillisecond);

// The floor under a cold start, each in a new process (ColdStart): the shipped packages read, checked,
// decrypted with the settings' package key and opened on an SDL surface.
void BM_OpenShippedPackagesOnSurface(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    const std::optional<escape::ColdStart::Result> opened =
        escape::ColdStart::InChild({escape::ColdStart::kPackagesOption}, error);
    if (!opened) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(opened->seconds);
  }
}
BENCHMARK(BM_OpenShippedPackagesOnSurface)->UseManualTime()->Unit(benchmark::kMillisecond);

// The app's cold start, each in a new process (ColdStart): SDL and the surface in memory, the session (system
// fonts listed), the game entry as the executable builds it on a fresh data folder, its Setup and the
// fixed-step frames up to the first in which level 1 can be played (loaded, running, board input open, no
// loading screen). The counter "x_open_packages" is it over BM_OpenShippedPackagesOnSurface's cold opening.
// The argument 1 draws every frame with the software renderer, 0 steps the game alone.
void BM_App_ColdStartToFirstPlayableFrame(benchmark::State& state) {
  std::int64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    std::string error;
    const std::optional<escape::ColdStart::Result> start =
        escape::ColdStart::InChild({escape::ColdStart::kAppOption, state.range(0) != 0 ? "1" : "0"}, error);
    if (!start) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(start->seconds);
    seconds += start->seconds;
    frames = start->frames;
  }
  if (state.iterations() > 0 && frames > 0) {
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["x_open_packages"] =
        seconds / static_cast<double>(state.iterations()) / escape::ColdStart::SecondsToOpenPackagesInChild();
  }
}
BENCHMARK(BM_App_ColdStartToFirstPlayableFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
