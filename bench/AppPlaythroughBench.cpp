#include <benchmark/benchmark.h>

#include <ctime>

#include "AppPlaythrough.h"
#include "HeadlessApp.h"
#include "platform/core/Log.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/model/EscapeDataManager.h"

namespace {

using escape::AppPlaythrough;
using escape::HeadlessApp;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The same levels and taps for the rules alone: each level loaded with the process doubles, every animation
// ended on the next step.
bool WinByTheRules(int level_number) {
  const escape::test::Playthrough scenario = AppPlaythrough::WinningScenario(level_number);
  escape::test::RuleLevel level(escape::test::RuleLevel::SampleLevel(level_number),
                                escape::test::ProcessEndMode::NextStep);
  for (const escape::test::PlaythroughStep& step : scenario.Steps) {
    level.Tap(level.ContentAt(step.Tile.X(), step.Tile.Y()));
    level.FinishAnimations();
  }
  return level.Data().GameStateData().State() == escape::EscapeGameState::Success;
}

// Ten levels played through the app from its first playable frame to the claim of the tenth level's
// victory, with the pointer only; CPU time of the process. "x_rules" is it over the CPU time of the same
// levels won by the rules alone with their scenarios' taps (the app's player also follows the prop tutorials
// of levels 4, 6 and 8 and then taps the holes left). The argument 1 draws every frame with the software
// renderer at 540 x 960, 0 steps the game alone; "frame_ms_median" and "frame_ms_max" are the frames' wall
// times over the whole run, the slowest frame of ten real levels.
void BM_App_TenLevelPlaythroughCpuTime(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  double app_seconds = 0;
  double rule_seconds = 0;
  std::int64_t frames = 0;
  double median_ms = 0;
  double max_ms = 0;
  for (auto _ : state) {
    HeadlessApp app;
    app.SetDrawing(state.range(0) != 0);
    app.Setup();
    AppPlaythrough player(app);
    if (!player.WaitUntilPlayable(1)) {
      state.SkipWithError(player.Broken().c_str());
      break;
    }
    const std::int64_t first_frame = app.FrameCount();
    const double app_start = ProcessCpuSeconds();
    if (!player.PlayLevels(AppPlaythrough::kPlayedLevels)) {
      state.SkipWithError(player.Broken().c_str());
      break;
    }
    const double played_seconds = ProcessCpuSeconds() - app_start;
    app_seconds += played_seconds;
    frames = app.FrameCount() - first_frame;
    median_ms = app.Times().MedianMilliseconds();
    max_ms = app.Times().MaxMilliseconds();
    const double rules_start = ProcessCpuSeconds();
    for (int level = 1; level <= AppPlaythrough::kPlayedLevels; ++level) {
      if (!WinByTheRules(level)) {
        state.SkipWithError("the rules did not win a level");
        break;
      }
    }
    rule_seconds += ProcessCpuSeconds() - rules_start;
    state.SetIterationTime(played_seconds);
  }
  if (rule_seconds > 0) {
    state.counters["x_rules"] = app_seconds / rule_seconds;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frame_ms_median"] = median_ms;
    state.counters["frame_ms_max"] = max_ms;
    state.counters["rules_ms"] = rule_seconds * 1e3 / static_cast<double>(state.iterations());
  }
  platform::Log::Reset();
}
BENCHMARK(BM_App_TenLevelPlaythroughCpuTime)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
