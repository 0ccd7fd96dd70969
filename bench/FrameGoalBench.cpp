#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppPlaythrough.h"
#include "BareSdlFrame.h"
#include "HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlFontFile.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/sdl/SdlRenderer.h"
#include "startup/home/AppMainScene.h"

namespace {

using platform::DrawList;

constexpr int kGoalWidth = 540;
constexpr int kGoalHeight = 960;
constexpr int kGoalFrames = 120;
constexpr int kHomeSettleFrames = 120;

// Level 1 from the boot, its first winning tap made: the frames while its men run.
std::vector<DrawList> BusyLevelFrames() {
  escape::HeadlessApp app;
  app.Setup();
  escape::AppPlaythrough player(app);
  const escape::test::Playthrough scenario = escape::AppPlaythrough::WinningScenario(1);
  if (!player.WaitUntilPlayable(1) || scenario.Steps.empty() ||
      !player.TapHole(scenario.Steps.front().Tile)) {
    throw std::runtime_error("level 1 not tapped: " + player.Broken());
  }
  std::vector<DrawList> frames;
  while (escape::AppPlaythrough::IsEscaping() && static_cast<int>(frames.size()) < kGoalFrames) {
    app.Step();
    frames.push_back(app.CurrentList());
  }
  return frames;
}

// The first levels won and claimed (the home page comes up after them): the home page once it has settled,
// left alone.
std::vector<DrawList> IdleHomeFrames() {
  escape::HeadlessApp app;
  app.Setup();
  escape::AppPlaythrough player(app);
  if (!player.PlayLevels(escape::AppPlaythrough::kPlayedLevels)) {
    throw std::runtime_error("the levels were not won: " + player.Broken());
  }
  const auto home_shown = [] {
    const escape::AppMainScene* home = escape::AppMainScene::Instance();
    return home != nullptr && !home->IsDestroying() && home->ContentGo() != nullptr;
  };
  for (int frame = 0; frame < escape::AppPlaythrough::kWaitLimit && !home_shown(); ++frame) {
    app.Step();
  }
  if (!home_shown()) {
    throw std::runtime_error("the home page never came up");
  }
  for (int frame = 0; frame < kHomeSettleFrames; ++frame) {
    app.Step();
  }
  std::vector<DrawList> frames;
  for (int frame = 0; frame < kGoalFrames; ++frame) {
    app.Step();
    frames.push_back(app.CurrentList());
  }
  return frames;
}

double GoalSecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The recorded frames drawn in order by the game's renderer, a pass an iteration (manual time, the pass's);
// "frame_ms" is the game's mean frame. "x_bare" is its time over the bare SDL program's for the same frames,
// measured in turn with it; "pixels" and "calls" are the game's medians per frame, "skipped" the share of its
// frames left as they were.
void DrawAgainstBare(benchmark::State& state, const std::vector<DrawList>& frames) {
  const auto sdl = platform::SdlLibrary::Open(true);
  const auto game_surface = platform::SdlOffscreenSurface::Open(kGoalWidth, kGoalHeight);
  const auto bare_surface = platform::SdlOffscreenSurface::Open(kGoalWidth, kGoalHeight);
  if (!sdl || !game_surface || !bare_surface || frames.empty()) {
    state.SkipWithError("no SDL surface or no frames");
    return;
  }
  const std::vector<std::filesystem::path> fonts = platform::SdlFontFile::Find({});
  platform::SdlRenderer game(*game_surface, ESCAPE_CONTENT_DIR "/resources", fonts);
  escape::BareSdlFrame baseline(bare_surface->Renderer(), ESCAPE_CONTENT_DIR "/resources", fonts);
  // A first pass loads every texture.
  for (const DrawList& frame : frames) {
    game.Render(frame);
    baseline.Draw(frame);
  }
  double game_seconds = 0;
  double bare_seconds = 0;
  for (auto _ : state) {
    const double seconds = GoalSecondsOf([&] {
      for (const DrawList& frame : frames) {
        game.Render(frame);
      }
    });
    bare_seconds += GoalSecondsOf([&] {
      for (const DrawList& frame : frames) {
        baseline.Draw(frame);
      }
    });
    game_seconds += seconds;
    state.SetIterationTime(seconds);
  }
  const nlohmann::json draws = game.Draws().Report();
  state.counters["x_bare"] = game_seconds / bare_seconds;
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["frame_ms"] =
      game_seconds * 1000 / static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
  state.counters["pixels"] = draws["pixels"].get<double>();
  state.counters["calls"] = draws["calls"].get<double>();
  state.counters["skipped"] =
      draws["skipped_frames"].get<double>() / static_cast<double>(game.Draws().Frames().size());
}

void BM_App_BusyLevelFrame(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  static const std::vector<DrawList> frames = BusyLevelFrames();
  DrawAgainstBare(state, frames);
  platform::Log::SetEnabled(true);
}
BENCHMARK(BM_App_BusyLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_App_IdleHomeFrame(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  static const std::vector<DrawList> frames = IdleHomeFrames();
  DrawAgainstBare(state, frames);
  platform::Log::SetEnabled(true);
}
BENCHMARK(BM_App_IdleHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
