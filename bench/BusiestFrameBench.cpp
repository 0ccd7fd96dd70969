#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "levelscene/LevelSceneFixture.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "puzzle/PlaythroughReader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace {

using escape::test::LevelSceneFixture;
using escape::test::Playthrough;
using escape::test::PlaythroughStep;

using escape::test::kFrame;
constexpr int kMaxStepFrames = 1800;
constexpr int kSettleFrames = 120;
constexpr int kPlays = 5;

// The scenario that wins the level (or the first one of it).
Playthrough ScenarioOf(int level) {
  const std::filesystem::path folder = std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle" / "playthroughs";
  char stem[32];
  std::snprintf(stem, sizeof stem, "level_%02d_won.txt", level);
  if (std::filesystem::exists(folder / stem)) {
    return escape::test::PlaythroughReader::ReadFile(folder / stem);
  }
  std::snprintf(stem, sizeof stem, "level_%02d_", level);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(stem, 0) == 0) {
      return escape::test::PlaythroughReader::ReadFile(entry.path());
    }
  }
  return {};
}

bool Live(LevelSceneFixture& scene) {
  const escape::EscapeService* rules = scene.Controller().Service();
  return rules != nullptr && !rules->IsReleased();
}

// Plays the level through the pointer with the drawn views and processes and times every frame.
struct FrameTimes {
  std::vector<double> seconds;
  int most_tweens = 0;

  void Step(LevelSceneFixture& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.Step(kFrame);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    most_tweens = std::max(most_tweens, scene.Tweens().ActiveCount());
  }
  void Settle(LevelSceneFixture& scene) {
    for (int frame = 0; frame < kMaxStepFrames && Live(scene) &&
                        (frame < 2 || scene.Controller().Service()->IsMapContentProcessRunning());
         ++frame) {
      Step(scene);
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) {
      Step(scene);
    }
  }
};

// The plays step the same frames; each frame's time is its median over the plays, and the busiest frame is
// the one whose median is highest.
double BusiestMedianFrame(const std::vector<FrameTimes>& plays) {
  std::size_t frames = plays.front().seconds.size();
  for (const FrameTimes& play : plays) {
    frames = std::min(frames, play.seconds.size());
  }
  double busiest = 0;
  std::vector<double> samples(plays.size());
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (std::size_t play = 0; play < plays.size(); ++play) {
      samples[play] = plays[play].seconds[frame];
    }
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2),
                     samples.end());
    busiest = std::max(busiest, samples[samples.size() / 2]);
  }
  return busiest;
}

FrameTimes PlayLevel(LevelSceneFixture& scene, const Playthrough& scenario) {
  FrameTimes times;
  scene.Preview().ShowSampleLevel(scenario.Level);
  // The load's frame starts every view; the busiest frame of play comes later.
  scene.Step(kFrame);
  for (const PlaythroughStep& step : scenario.Steps) {
    escape::EscapeDataManager* data = escape::EscapeDataManager::Instance();
    if (data == nullptr) {
      break;
    }
    if (step.What == PlaythroughStep::Kind::Revive) {
      scene.Controller().Revive();
    } else if (const escape::EscapeTileData* tile = data->MapData().TileDict().TryGetValue(step.Tile);
               tile != nullptr && tile->ContentData() != nullptr) {
      if (const auto* view = scene.Map().FindContent(tile->ContentData()->GetContentId())) {
        const platform::Vector3 screen =
            scene.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
        scene.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
        scene.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
      }
    }
    times.Settle(scene);
  }
  return times;
}

// The busiest frame of a sample level played from its load to its scenario's end in the real scene: every
// escape, carrier, turn-out, board event and revive runs on the views. The level is played kPlays times; the
// time is the median of the frame whose median is highest. Manual time: the frame's own.
void BM_LevelScene_BusiestFrameOfSampleLevel(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  const Playthrough scenario = ScenarioOf(static_cast<int>(state.range(0)));
  LevelSceneFixture scene;
  std::vector<FrameTimes> plays;
  for (auto _ : state) {
    plays.clear();
    for (int play = 0; play < kPlays; ++play) {
      plays.push_back(PlayLevel(scene, scenario));
    }
    state.SetIterationTime(BusiestMedianFrame(plays));
  }
  int most_tweens = 0;
  for (const FrameTimes& play : plays) {
    most_tweens = std::max(most_tweens, play.most_tweens);
  }
  state.counters["tweens"] = most_tweens;
  state.counters["frames"] = static_cast<double>(plays.front().seconds.size());
  platform::Log::SetEnabled(true);
}
BENCHMARK(BM_LevelScene_BusiestFrameOfSampleLevel)
    ->DenseRange(1, 18)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1);

}  // namespace
