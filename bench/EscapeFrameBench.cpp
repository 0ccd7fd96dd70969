#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "levelscene/LevelSceneFixture.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace {

using escape::test::LevelSceneFixture;

using escape::test::kFrame;

// Men who set off into a hole.
struct Departures final : escape::EscapeDataListener_Hole {
  void OnHoleCollectManAnimStart(int, int, int, escape::IEscapeTileContentData&) override { ++count; }
  int count = 0;
};

// The sample level and first tap that send the most men running, shown with the drawn processes.
class BusiestEscape {
 public:
  BusiestEscape() {
    int most = -1;
    for (int level = 1; level <= escape::test::RuleLevel::kSampleLevelCount; ++level) {
      documents_ = Loaded(level);
      level_ = level;
      scene_.Preview().ShowLevel(level_, documents_);
      const int hole_count = static_cast<int>(Holes().size());
      for (int hole = 0; hole < hole_count; ++hole) {
        const int men = Escape(hole);
        if (men > most) {
          most = men;
          busiest_hole_ = hole;
          busiest_level_ = level;
        }
      }
    }
    men_ = most;
    level_ = busiest_level_;
    documents_ = Loaded(level_);
  }

  // Shows the level afresh and taps the hole through the pointer; gives how many men set off.
  int Escape(int hole_index) {
    if (!scene_.Preview().ShowLevel(level_, documents_)) {
      return 0;
    }
    scene_.Step(kFrame);
    // Content ids are fresh at every load: the hole is found by its place among the holes.
    const std::vector<const escape::AbsEscapeTileContentMono*> holes = Holes();
    if (hole_index >= static_cast<int>(holes.size())) {
      return 0;
    }
    const escape::AbsEscapeTileContentMono* view = holes[static_cast<std::size_t>(hole_index)];
    Departures departures;
    escape::EscapeDataManager::Instance()->Listener().HoleListeners.Add(&departures);
    const platform::Vector3 screen =
        scene_.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
    scene_.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
    scene_.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
    scene_.Step(kFrame);
    escape::EscapeDataManager::Instance()->Listener().HoleListeners.Remove(&departures);
    return departures.count;
  }
  int EscapeBusiest() { return Escape(busiest_hole_); }
  bool IsRunning() {
    const escape::EscapeService* rules = scene_.Controller().Service();
    return rules != nullptr && !rules->IsReleased() && rules->IsMapContentProcessRunning();
  }
  void Step() { scene_.Step(kFrame); }
  // The busiest hole's content id in the rules' own load of the level.
  static int HoleIdIn(escape::test::RuleLevel& level, int hole_index) {
    std::vector<int> holes;
    for (const escape::IEscapeTileContentData* hole :
         level.Data().MapData().GetContentsByType(escape::MapElementType::NormalHole)) {
      holes.push_back(hole->GetContentId());
    }
    std::sort(holes.begin(), holes.end());
    return holes.at(static_cast<std::size_t>(hole_index));
  }
  int BusiestHole() const { return busiest_hole_; }
  int BusiestLevel() const { return busiest_level_; }
  int Men() const { return men_; }

 private:
  static escape::EscapeLevelDocumentLoader::Result Loaded(int level) {
    escape::EscapeLevelDocumentLoader::Result result;
    result.Documents = escape::test::RuleLevel::SampleLevel(level);
    return result;
  }
  std::vector<const escape::AbsEscapeTileContentMono*> Holes() {
    std::vector<const escape::AbsEscapeTileContentMono*> holes;
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      if (dynamic_cast<const escape::EscapeNormalHoleMono*>(view) != nullptr && view->ClickEnable()) {
        holes.push_back(view);
      }
    }
    return holes;
  }

  LevelSceneFixture scene_;
  escape::EscapeLevelDocumentLoader::Result documents_;
  int level_ = 1;
  int busiest_level_ = 1;
  int busiest_hole_ = 0;
  int men_ = 0;
};

// One frame of the busiest escape (every sample level's first taps tried) with the views and the drawn
// processes, headless (null renderer).
void BM_EscapeFrame_BusiestSample_Views(benchmark::State& state) {
  BusiestEscape escape;
  escape.EscapeBusiest();
  for (auto _ : state) {
    if (!escape.IsRunning()) {
      state.PauseTiming();
      escape.EscapeBusiest();
      state.ResumeTiming();
    }
    escape.Step();
  }
  state.counters["men"] = escape.Men();
  state.counters["level"] = escape.BusiestLevel();
}

// The same escape with the rules' doubles and no views: one step of their pending ends a frame.
void BM_EscapeFrame_BusiestSample_RulesOnly(benchmark::State& state) {
  const BusiestEscape busiest;
  const int hole = busiest.BusiestHole();
  const escape::EscapeLevelDocuments documents = escape::test::RuleLevel::SampleLevel(busiest.BusiestLevel());
  std::unique_ptr<escape::test::RuleLevel> level;
  for (auto _ : state) {
    if (level == nullptr || level->Processes().PendingCount() == 0) {
      state.PauseTiming();
      level.reset();
      level =
          std::make_unique<escape::test::RuleLevel>(documents, escape::test::ProcessEndMode::NextStep, false);
      level->Tap(BusiestEscape::HoleIdIn(*level, hole));
      state.ResumeTiming();
    }
    level->Processes().Step();
    level->Scene().Engine().Step(kFrame);
  }
}

BENCHMARK(BM_EscapeFrame_BusiestSample_Views)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscapeFrame_BusiestSample_RulesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
