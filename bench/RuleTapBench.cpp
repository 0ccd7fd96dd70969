#include <benchmark/benchmark.h>

#include <memory>

#include "PlainBoardSearch.h"
#include "platform/core/Log.h"
#include "puzzle/EveryKindLevel.h"
#include "puzzle/LevelDocumentText.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeContentInputService.h"

namespace {

using escape::EscapeLevelDocuments;
using escape::TileCoord;
using escape::test::EveryKindLevel;
using escape::test::LevelDocumentText;
using escape::test::ProcessEndMode;
using escape::test::RuleLevel;

// One tap on the hole on that tile, from the request to the last started run (the animations are left
// pending); the level is loaded afresh, untimed, for every tap, without views.
void TimeOneTap(benchmark::State& state, const EscapeLevelDocuments& documents, const TileCoord& hole) {
  platform::Log::SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<RuleLevel>(documents, ProcessEndMode::Manual, false);
    const int hole_id = level->ContentAt(hole.X(), hole.Y());
    const int action_id = level->Scene().NewActionId();
    state.ResumeTiming();

    level->Rules().Input().RequestClickContent(action_id, hole_id, nullptr);

    state.PauseTiming();
    const bool took_anyone = level->Processes().PendingCount() > 0;
    level.reset();
    if (!took_anyone) {
      // A skipped run must leave the loop with its timer stopped.
      state.SkipWithError("the tap took nobody");
      break;
    }
    state.ResumeTiming();
  }
  platform::Log::Reset();
}

// The lower hole of the second sample level: the eight men of its colour above it, boxes and seats.
void BM_PlainTapOnASampleLevel(benchmark::State& state) {
  TimeOneTap(state, RuleLevel::SampleLevel(2), TileCoord(0, 0));
}
BENCHMARK(BM_PlainTapOnASampleLevel)->Unit(benchmark::kMicrosecond);

// The plain hole of the 64 x 64 board with every content kind, its 48 men of the hole's colour ringing it.
void BM_TapOnTheEveryKindBoard(benchmark::State& state) {
  const auto texts = LevelDocumentText::Write(EveryKindLevel::Draft().Documents());
  const EscapeLevelDocuments documents =
      LevelDocumentText::Read(texts, {"every/map", "every/goal", "every/station"});
  state.counters["map_bytes"] = static_cast<double>(texts.Map.size());
  TimeOneTap(state, documents, EveryKindLevel::PlainHole());
}
BENCHMARK(BM_TapOnTheEveryKindBoard)->Unit(benchmark::kMicrosecond);

// The tap's yardsticks: one plain search of the same board from the same hole, collecting up to max_men men
// (0: every man it meets, reading every tile it can reach).
void TimeOnePlainSearch(benchmark::State& state, std::size_t max_men) {
  platform::Log::SetEnabled(false);
  const auto texts = LevelDocumentText::Write(EveryKindLevel::Draft().Documents());
  RuleLevel level(LevelDocumentText::Read(texts, {"every/map", "every/goal", "every/station"}),
                  ProcessEndMode::Manual, false);
  const TileCoord plain_hole = EveryKindLevel::PlainHole();
  const auto& map = level.Data().MapData();
  const escape::IEscapeTileContentData& hole =
      *map.FindContent(level.ContentAt(plain_hole.X(), plain_hole.Y()));
  escape::bench::PlainBoardSearch search(map);
  std::size_t men = 0;
  for (auto _ : state) {
    men = search.CollectMen(
        hole.Covers(), static_cast<const escape::EscapeTileContent_NormalHole&>(hole).ColorId(), max_men);
    benchmark::DoNotOptimize(men);
  }
  state.counters["men"] = static_cast<double>(men);
  platform::Log::Reset();
}

// Collecting the same 32 men as the tap.
void BM_TapOnTheEveryKindBoard_OnePlainSearch(benchmark::State& state) {
  TimeOnePlainSearch(state, 32);
}
BENCHMARK(BM_TapOnTheEveryKindBoard_OnePlainSearch)->Unit(benchmark::kMicrosecond);

// Reading the whole board: every tile reachable from the hole through empty tiles and men of its colour.
void BM_TapOnTheEveryKindBoard_WholeBoardSearch(benchmark::State& state) {
  TimeOnePlainSearch(state, 0);
}
BENCHMARK(BM_TapOnTheEveryKindBoard_WholeBoardSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
