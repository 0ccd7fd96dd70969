#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace platform {

// What one frame cost the rasteriser: the pixels its fills, copies and triangles covered (overdraw counted
// again), its draw calls, and whether it was skipped because it would have drawn the image already shown.
struct FrameDraw {
  std::int64_t pixels = 0;
  std::int64_t calls = 0;
  bool skipped = false;
};

// Every frame's draw of a run, for the report at exit.
class FrameDraws {
 public:
  void Add(const FrameDraw& frame);
  const std::vector<FrameDraw>& Frames() const { return frames_; }
  // {"pixels", "calls", "skipped"}: medians over the frames (skipped: the median frame's 0 or 1), with
  // "skipped_frames", how many were skipped.
  nlohmann::json Report() const;

 private:
  std::vector<FrameDraw> frames_;
};

}  // namespace platform
