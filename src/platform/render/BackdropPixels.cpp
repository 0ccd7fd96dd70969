/*
 * Holds a frame's pixels and reads them by screen point, turning the bottom-up y into a top-down
 * row.
 */
#include "platform/render/BackdropPixels.h"

#include <algorithm>
#include <cstddef>

namespace platform {

BackdropPixels::BackdropPixels(int width, int height, std::vector<std::uint32_t> argb)
    : width_(width), height_(height), argb_(std::move(argb)) {
  // A bad size or pixel count falls back to one opaque black pixel, so At has at least one pixel
  // to clamp to.
  if (width_ <= 0 || height_ <= 0 || argb_.size() != static_cast<std::size_t>(width_) * height_) {
    width_ = 1;
    height_ = 1;
    argb_.assign(1, 0xFF000000U);
  }
}

Color BackdropPixels::At(int x, int y) const {
  const int column = std::clamp(x, 0, width_ - 1);
  // In a frame 10 pixels high, y = 0 reads row 9 and y = 9 reads row 0.
  const int row = height_ - 1 - std::clamp(y, 0, height_ - 1);
  const std::uint32_t pixel = argb_[static_cast<std::size_t>(row) * width_ + column];
  const auto channel = [pixel](int shift) { return static_cast<double>((pixel >> shift) & 0xFFU) / 255.0; };
  return {channel(16), channel(8), channel(0), 1};
}

}  // namespace platform
