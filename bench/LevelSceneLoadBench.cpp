#include <benchmark/benchmark.h>

#include "levelscene/LevelSceneFixture.h"
#include "puzzle/EveryKindLevel.h"
#include "puzzle/RuleLevel.h"

namespace {

using escape::test::LevelSceneFixture;

constexpr int kLargestSampleLevel = 16;

escape::EscapeLevelDocumentLoader::Result Loaded(const escape::EscapeLevelDocuments& documents) {
  escape::EscapeLevelDocumentLoader::Result result;
  result.Documents = documents;
  return result;
}

// Model, rules and views, shown and started; the previous level's objects go at the frame's end.
void ShowInScene(benchmark::State& state, const escape::EscapeLevelDocuments& documents) {
  LevelSceneFixture scene;
  const auto loaded = Loaded(documents);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.Preview().ShowLevel(1, loaded));
    scene.Step();
  }
}

// Model and rules only, as the rule tests load a level.
void LoadHeadless(benchmark::State& state, const escape::EscapeLevelDocuments& documents) {
  for (auto _ : state) {
    escape::test::RuleLevel level(documents, escape::test::ProcessEndMode::NextStep, false);
    benchmark::DoNotOptimize(&level);
  }
}

void BM_LevelScene_LargestSample_Scene(benchmark::State& state) {
  ShowInScene(state, escape::test::RuleLevel::SampleLevel(kLargestSampleLevel));
}
void BM_LevelScene_LargestSample_Headless(benchmark::State& state) {
  LoadHeadless(state, escape::test::RuleLevel::SampleLevel(kLargestSampleLevel));
}
void BM_LevelScene_EveryKind64_Scene(benchmark::State& state) {
  ShowInScene(state, escape::test::EveryKindLevel::Draft().Documents());
}
void BM_LevelScene_EveryKind64_Headless(benchmark::State& state) {
  LoadHeadless(state, escape::test::EveryKindLevel::Draft().Documents());
}

BENCHMARK(BM_LevelScene_LargestSample_Scene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_LargestSample_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_EveryKind64_Scene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScene_EveryKind64_Headless)->Unit(benchmark::kMillisecond);

}  // namespace
