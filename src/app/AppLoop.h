#pragma once

#include "platform/host/FrameTimes.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Engine;
}

namespace escape {

// The frame loop: steps the engine until quit is asked or the frame count is reached, either at 60 frames a
// second of the machine's clock (RealTimeDriver) or, with a fixed step, 1/60 s a frame as fast as frames
// come, yet no faster than the machine's clock while a network transfer waits for an answer. Measures each
// frame from its start to the next one's.
class AppLoop {
 public:
  static constexpr double kFramesPerSecond = 60;

  struct Hooks {
    // Before each frame, with that frame's number (Clock::FrameCount once it runs).
    std::function<void(std::int64_t frame)> before_frame;
    // Asked after before_frame; true ends the run before that frame.
    std::function<bool()> quit_requested;
  };

  AppLoop(platform::Engine& engine, std::optional<std::int64_t> frame_limit, bool fixed_step, Hooks hooks);

  void Run();
  const platform::FrameTimes& Times() const { return times_; }

 private:
  bool BeginFrame();

  platform::Engine& engine_;
  std::optional<std::int64_t> frame_limit_;
  bool fixed_step_;
  Hooks hooks_;
  platform::FrameTimes times_;
  std::optional<std::int64_t> previous_start_nanoseconds_;
};

}  // namespace escape
