#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <vector>

namespace platform {

// The pixels a frame draws behind its texts (the frame without them), for judging the texts' contrast: rows
// from the top, each pixel 0xAARRGGBB.
class BackdropPixels {
 public:
  BackdropPixels(int width, int height, std::vector<std::uint32_t> argb);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at a screen point (pixels from the bottom left, as the draw list gives them), opaque; points
  // outside the frame are clamped to its edge.
  Color At(int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> argb_;
};

}  // namespace platform
