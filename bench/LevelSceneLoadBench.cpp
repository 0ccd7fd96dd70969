/*
 * Times loading a level in two ways, as a full scene with views and as model and rules alone, for
 * one sample level and one drafted level. The scene benchmarks run through ShowInScene, which also
 * measures a batch of headless loads and reports the ratio of the two means. The headless
 * benchmarks time LoadHeadless directly. The documents are prepared before the timed loops, so
 * making them is not part of the results.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "levelscene/LevelSceneFixture.h"
#include "puzzle/EveryKindLevel.h"
#include "puzzle/RuleLevel.h"

namespace {

using escape::test::LevelSceneFixture;

constexpr int kLargestSampleLevel = 16;
constexpr int kHeadlessLoads = 20;

escape::EscapeLevelDocumentLoader::Result Loaded(const escape::EscapeLevelDocuments& documents) {
  escape::EscapeLevelDocumentLoader::Result result;
  result.Documents = documents;
  return result;
}

// Model and rules only, as the rule tests load a level.
void LoadHeadless(const escape::EscapeLevelDocuments& documents) {
  // The level is destroyed when the function returns, so its teardown counts in the time as well.
  escape::test::RuleLevel level(documents, escape::test::ProcessEndMode::NextStep, false);
  benchmark::DoNotOptimize(&level);
}

double SecondsPerHeadlessLoad(const escape::EscapeLevelDocuments& documents) {
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < kHeadlessLoads; ++run) {
    LoadHeadless(documents);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kHeadlessLoads;
}

// Model, rules and views, shown and started; the previous level's objects go at the frame's end. The counter
// "x_headless" is the time of one such load over that of a headless one.
void ShowInScene(benchmark::State& state, const escape::EscapeLevelDocuments& documents) {
  // One scene serves all iterations, so from the second one on ShowLevel replaces a level that is
  // already there.
  LevelSceneFixture scene;
  const auto loaded = Loaded(documents);
  double scene_seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scene.Preview().ShowLevel(1, loaded));
    // The step belongs to the measured part: without it, removing the replaced level's objects
    // would not be counted.
    scene.Step();
    scene_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Outside the timed loop.
  const double headless = SecondsPerHeadlessLoad(documents);
  // Mean against mean: 0.5 s over 100 iterations is 5 ms a load, and with a headless load of 1 ms
  // the counter shows 5.
  state.counters["x_headless"] = scene_seconds / static_cast<double>(state.iterations()) / headless;
}

void BM_LevelScene_LargestSample(benchmark::State& state) {
  ShowInScene(state, escape::test::RuleLevel::SampleLevel(kLargestSampleLevel));
}
void BM_LevelScene_EveryKind64(benchmark::State& state) {
  ShowInScene(state, escape::test::EveryKindLevel::Draft().Documents());
}
void BM_LevelScene_LargestSample_Headless(benchmark::State& state) {
  const escape::EscapeLevelDocuments documents = escape::test::RuleLevel::SampleLevel(kLargestSampleLevel);
  for (auto _ : state) {
    LoadHeadless(documents);
  }
}
void BM_LevelScene_EveryKind64_Headless(benchmark::State& state) {
  const escape::EscapeLevelDocuments documents = escape::test::EveryKindLevel::Draft().Documents();
  for (auto _ : state) {
    LoadHeadless(documents);
  }
}

BENCHMARK(BM_LevelScene_LargestSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_LargestSample_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_EveryKind64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_EveryKind64_Headless)->Unit(benchmark::kMillisecond);

}  // namespace
