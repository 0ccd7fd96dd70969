#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppPlaythrough.h"
#include "HeadlessApp.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Log.h"

extern char** environ;

namespace {

using escape::AppPlaythrough;
using escape::HeadlessApp;

// Frames after the last claim in which the home page comes up with its start button.
constexpr int kHomeFrames = 300;

struct ChildRun {
  long peak_kilobytes = -1;
  nlohmann::json report;
};

// The process's peak resident set so far (VmHWM), 0 once it is gone. wait4's ru_maxrss would not do: a
// spawned child starts from this process's peak.
long HighWaterKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return 0;
}

// The built executable, headless at a fixed step on a fresh data folder, replaying the input for that many
// frames; its peak resident set (read every 5 ms until it exits) and its report.
ChildRun RunExecutable(const std::filesystem::path& replay, std::int64_t frames) {
  const platform::testing::ScopedTempFolder work;
  const std::string report = (work / "report.json").string();
  std::vector<std::string> arguments{ESCAPE_EXECUTABLE,
                                     "--headless",
                                     "--fixed-step",
                                     "--data-dir",
                                     (work / "data").string(),
                                     "--frames",
                                     std::to_string(frames),
                                     "--replay",
                                     replay.string(),
                                     "--report",
                                     report};
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  ChildRun run;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    long peak = 0;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      peak = std::max(peak, HighWaterKilobytes(child));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      run.peak_kilobytes = peak;
      std::ifstream(report) >> run.report;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// Whether the run ended with the level after `level` started or offered on the home page.
bool ReachedLevelAfter(const nlohmann::json& report, int level) {
  const std::string next = std::to_string(level + 1);
  const nlohmann::json playing = report.value("level", nlohmann::json());
  const nlohmann::json home = report.value("home", nlohmann::json::object());
  return (playing.is_object() && playing.value("number", 0) == level + 1) ||
         (home.contains("start_button") && home["start_button"].value("text", "") == "Level " + next);
}

// The peak memory of the app's process over a ten-level play-through: the pointer input of one played here
// is replayed into the built executable; "peak_MB" is its peak resident set, "x_boot" that over the peak of
// the same executable run only up to level 1's first playable frame.
void BM_App_TenLevelPlaythroughPeakMemory(benchmark::State& state) {
  platform::Log::SetEnabled(false);
  const platform::testing::ScopedTempFolder work;
  std::int64_t boot_frames = 0;
  std::int64_t play_frames = 0;
  {
    HeadlessApp app;
    app.Setup();
    AppPlaythrough player(app);
    if (!player.WaitUntilPlayable(1)) {
      state.SkipWithError(player.Broken().c_str());
      return;
    }
    boot_frames = app.FrameCount();
    if (!player.PlayLevels(AppPlaythrough::kPlayedLevels)) {
      state.SkipWithError(player.Broken().c_str());
      return;
    }
    play_frames = app.FrameCount();
    app.WriteReplay(work / "replay.json");
  }
  ChildRun boot;
  ChildRun played;
  for (auto _ : state) {
    boot = RunExecutable(work / "replay.json", boot_frames);
    played = RunExecutable(work / "replay.json", play_frames + kHomeFrames);
  }
  if (boot.peak_kilobytes < 0 || played.peak_kilobytes < 0) {
    state.SkipWithError("the executable failed");
  } else if (!ReachedLevelAfter(played.report, AppPlaythrough::kPlayedLevels)) {
    state.SkipWithError(("the replay did not win the levels: " + played.report.dump()).c_str());
  } else {
    state.counters["peak_MB"] = static_cast<double>(played.peak_kilobytes) / 1024;
    state.counters["boot_peak_MB"] = static_cast<double>(boot.peak_kilobytes) / 1024;
    state.counters["x_boot"] =
        static_cast<double>(played.peak_kilobytes) / static_cast<double>(boot.peak_kilobytes);
    state.counters["frames"] = static_cast<double>(play_frames);
  }
  platform::Log::Reset();
}
BENCHMARK(BM_App_TenLevelPlaythroughPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
