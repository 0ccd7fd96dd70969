#include <benchmark/benchmark.h>

#include <chrono>

#include "levelscene/LevelSceneFixture.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/Log.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace {

using escape::test::LevelSceneFixture;
using escape::test::ProcessEndMode;
using escape::test::RuleLevel;

constexpr int kSampleLevel = 10;
using escape::test::kFrame;
constexpr int kHeadlessWins = 20;

// The same taps as the rules' whole-level benchmark: the red hole twice, then the blue one.
const escape::TileCoord kTaps[] = {{0, 4}, {0, 4}, {8, 4}};

bool Won(LevelSceneFixture& scene) {
  const escape::EscapeService* rules = scene.Controller().Service();
  return rules == nullptr || rules->IsReleased();
}

// Steps frames until the board is still and input is open again, or the level is won.
void StepUntilStill(LevelSceneFixture& scene) {
  for (int frame = 0; frame < 6000 && !Won(scene); ++frame) {
    scene.Step(kFrame);
    const escape::EscapeService* rules = scene.Controller().Service();
    if (!rules->IsMapContentProcessRunning() && scene.Controller().InputControl()->InteractEnable()) {
      return;
    }
  }
}

double SecondsPerHeadlessWin(const escape::EscapeLevelDocuments& documents) {
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < kHeadlessWins; ++run) {
    RuleLevel level(documents, ProcessEndMode::NextStep);
    for (const escape::TileCoord& tap : kTaps) {
      level.Tap(level.ContentAt(tap.X(), tap.Y()));
      level.FinishAnimations();
    }
    benchmark::DoNotOptimize(&level);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kHeadlessWins;
}

// A sample level loaded, shown and won through the pointer with the drawn views and processes, frame by
// frame. The counter "x_rule_doubles" is its time over that of the same level won with the rules' process
// doubles.
void BM_LevelScene_SampleLevelFromLoadToWin(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  LevelSceneFixture scene;
  const escape::EscapeLevelDocuments documents = RuleLevel::SampleLevel(kSampleLevel);
  double scene_seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Preview().ShowSampleLevel(kSampleLevel);
    scene.Step(kFrame);
    for (const escape::TileCoord& tap : kTaps) {
      const int hole = escape::EscapeDataManager::Instance()->GetContentIdByCoord(tap);
      const escape::AbsEscapeTileContentMono* view = scene.Map().FindContent(hole);
      if (view == nullptr) {
        break;
      }
      const platform::Vector3 point =
          scene.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
      scene.Pointer().Enqueue(platform::PointerEventKind::Down, {point.x, point.y});
      scene.Pointer().Enqueue(platform::PointerEventKind::Up, {point.x, point.y});
      StepUntilStill(scene);
    }
    scene_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!Won(scene)) {
      state.SkipWithError("the level was not won");
      break;
    }
  }
  if (state.iterations() > 0) {
    state.counters["x_rule_doubles"] =
        scene_seconds / static_cast<double>(state.iterations()) / SecondsPerHeadlessWin(documents);
  }
  platform::Log::Reset();
}
BENCHMARK(BM_LevelScene_SampleLevelFromLoadToWin)->Unit(benchmark::kMillisecond);

}  // namespace
