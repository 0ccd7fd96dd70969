/*
 * Stores the safe area as given and clips it to the screen on each read, so a later change of
 * screen size is taken into account.
 */
#include "platform/core/Device.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

void Device::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Device: screen size ", width, "x", height, " refused");
    return;
  }
  screen_width_ = width;
  screen_height_ = height;
}

Rect Device::SafeArea() const {
  const Rect screen{0, 0, static_cast<double>(screen_width_), static_cast<double>(screen_height_)};
  if (!safe_area_) {
    return screen;
  }
  const double left = std::clamp(safe_area_->x, 0.0, screen.width);
  const double bottom = std::clamp(safe_area_->y, 0.0, screen.height);
  // With left as the lower bound the width cannot go negative: on a screen 720 wide, x 700 and
  // width 50 give 20, and x 800 gives 0.
  const double right = std::clamp(safe_area_->x + safe_area_->width, left, screen.width);
  const double top = std::clamp(safe_area_->y + safe_area_->height, bottom, screen.height);
  return {left, bottom, right - left, top - bottom};
}

void Device::SetSafeArea(Rect area) {
  safe_area_ = area;
}

}  // namespace platform
