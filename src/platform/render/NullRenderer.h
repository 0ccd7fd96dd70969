#pragma once

#include "platform/render/IRenderer.h"

#include <cstdint>

namespace platform {

// Drops every frame (headless runs, tests, CI); counts them.
class NullRenderer final : public IRenderer {
 public:
  void Render(const DrawList& list) override;
  std::int64_t FramesDropped() const { return frames_dropped_; }

 private:
  std::int64_t frames_dropped_ = 0;
};

}  // namespace platform
