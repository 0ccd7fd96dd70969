#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/ScopedTempFolder.h"
#include "platform/host/FrameTimes.h"
#include "platform/host/InputReplay.h"
#include "platform/math/Vector2.h"
#include "platform/render/DrawList.h"

namespace platform {
class Engine;
class RunReport;
class SdlLibrary;
class SdlOffscreenSurface;
}  // namespace platform

namespace escape {

class AppSession;
class EscapeGameEntry;

// The app as `escape --headless --fixed-step` runs it, inside this process: SDL's software renderer on a
// 540 x 960 surface in memory, the executable's session and game entry, a fresh data folder; stepped by hand
// at 1/60 s a frame, with input through the same pump the app's replay uses.
class HeadlessApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessApp();
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // The game's Setup, as the app runs it before its first frame.
  void Setup();
  void Step();
  // A pointer press at a point in window pixels from the top left, released two frames later.
  void Tap(platform::Vector2 window_point);
  // Every press and release so far, numbered as the app's --replay file numbers them.
  const std::vector<platform::ReplayEvent>& Input() const { return input_; }
  // That input as a --replay file.
  void WriteReplay(const std::filesystem::path& file) const;
  // Without drawing, a frame is the game alone: the frame renderer leaves the engine's render phase.
  void SetDrawing(bool drawing);
  // The draw list of the frame as it stands, as the next drawing would show it.
  platform::DrawList CurrentList();
  // The wall time of every frame stepped so far.
  const platform::FrameTimes& Times() const { return times_; }

  platform::Engine& Engine();
  platform::RunReport& Report();
  std::int64_t FrameCount();
  int Width() const;
  int Height() const;

 private:
  platform::testing::ScopedTempFolder data_;
  std::unique_ptr<platform::SdlLibrary> sdl_;
  std::unique_ptr<platform::SdlOffscreenSurface> surface_;
  std::unique_ptr<AppSession> session_;
  std::unique_ptr<EscapeGameEntry> game_;
  std::vector<platform::ReplayEvent> input_;
  platform::FrameTimes times_;
  bool set_up_ = false;
  bool drawing_ = true;
};

}  // namespace escape
