#pragma once

#include "app/AppOptions.h"

#include <filesystem>

namespace platform {
class IGameEntry;
}

namespace escape {

// One run of the desktop executable: sets up the data folder and its log, SDL and a window (or, headless, a
// surface in memory), the engine and its services (AppSession); runs the game's Setup, the frame loop, and at
// the end the last screenshot, the report, a frame-time line in the log and the game's Shutdown.
class App {
 public:
  static constexpr const char* kTitle = "Escape";
  static constexpr const char* kApplicationFolder = "escape";

  // The process's exit code: 0, 1 when SDL, the window, a requested file or a control command failed, 2 for
  // an unusable replay.
  static int Run(const AppOptions& options, const std::filesystem::path& content_folder,
                 platform::IGameEntry& game);
};

}  // namespace escape
