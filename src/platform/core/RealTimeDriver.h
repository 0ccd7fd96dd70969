#pragma once

#include <functional>

namespace platform {

class Engine;

// Runs the engine against the machine's steady clock at a target frame rate (the app's loop). A frame longer
// than the cap is counted as the cap, so a stall does not fast-forward the game.
class RealTimeDriver {
 public:
  explicit RealTimeDriver(Engine& engine, double frames_per_second = 60.0, double max_frame_seconds = 0.25);

  // Steps frames until keep_running() returns false; it is asked before every frame.
  void Run(const std::function<bool()>& keep_running);

 private:
  Engine& engine_;
  double frame_seconds_;
  double max_frame_seconds_;
};

}  // namespace platform
