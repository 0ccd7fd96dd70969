#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "puzzle/RuleLevel.h"

namespace {

using escape::EscapeGameState;
using escape::test::ProcessEndMode;
using escape::test::RuleLevel;

// The tenth sample level (a limited red hole under a green layer, a blue hole that also takes yellow, men of
// four colours, three sub-stations) played headless from its load to the win: the red hole twice, then the
// blue one, every animation ended by the process doubles on the next step.
void BM_PlayASampleLevelToTheWin(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  const escape::EscapeLevelDocuments documents = RuleLevel::SampleLevel(10);
  for (auto _ : state) {
    RuleLevel level(documents, ProcessEndMode::NextStep);
    const int red_hole = level.ContentAt(0, 4);
    const int blue_hole = level.ContentAt(8, 4);
    for (const int hole : {red_hole, red_hole, blue_hole}) {
      level.Tap(hole);
      level.FinishAnimations();
    }
    if (level.Data().GameStateData().State() != EscapeGameState::Success) {
      state.SkipWithError("the level was not won");
      break;
    }
  }
  platform::Log::Reset();
}
BENCHMARK(BM_PlayASampleLevelToTheWin)->Unit(benchmark::kMicrosecond);

}  // namespace
