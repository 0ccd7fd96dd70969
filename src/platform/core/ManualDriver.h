#pragma once

#include <cstdint>

namespace platform {

class Engine;

// Steps an engine by hand with a fixed frame time: tests and headless runs.
class ManualDriver {
 public:
  explicit ManualDriver(Engine& engine, double frame_seconds = 1.0 / 60.0);

  void StepFrames(std::int64_t count);
  // Whole frames until at least `seconds` of real time have passed; returns the frames stepped.
  std::int64_t RunFor(double seconds);
  double FrameSeconds() const { return frame_seconds_; }

 private:
  Engine& engine_;
  double frame_seconds_;
};

}  // namespace platform
