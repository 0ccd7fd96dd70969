#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace escape {

// A screenshot taken when frame `frame` (Clock::FrameCount) has been drawn.
struct ScreenshotAt {
  std::int64_t frame = 0;
  std::filesystem::path file;
};

// How the desktop executable runs (see AppArguments for the command line).
struct AppOptions {
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // A surface in memory instead of a window, and no sound.
  bool headless = false;
  // Quits after this many frames; without it the run lasts until the window closes.
  std::optional<std::int64_t> frames;
  // Every frame is 1/60 s of game and real time, whatever the wall clock says.
  bool fixed_step = false;
  // Window pixels.
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  // The last frame, written at exit.
  std::optional<std::filesystem::path> screenshot;
  std::vector<ScreenshotAt> screenshots_at;
  std::optional<std::filesystem::path> replay;
  // The user's data home for this run (the preference store, caches and logs go below it).
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> report;
  // Commands on standard input, reports on standard output (see platform::ControlCommand).
  bool control = false;
};

}  // namespace escape
