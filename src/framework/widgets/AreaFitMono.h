#pragma once

#include "platform/core/Component.h"

namespace platform {
class Device;
}

namespace escape {

// Unsafe screen heights in canvas units: the strip below the safe area and the one above it.
struct UnsafeHeights {
  double up = 0;
  double down = 0;
};

// At creation moves its rectangle's upper edge down out of the unsafe strip at the top (bUpOffset) and its
// lower edge up out of the one at the bottom (bDownOffset).
class AreaFitMono final : public platform::Component {
 public:
  bool UpOffset() const { return up_offset_; }
  void SetUpOffset(bool on) { up_offset_ = on; }
  bool DownOffset() const { return down_offset_; }
  void SetDownOffset(bool on) { down_offset_ = on; }

  // For a canvas `canvas_height` units high on the device's screen.
  static UnsafeHeights GetUpAndDown(const platform::Device& device, double canvas_height);

 protected:
  void OnCreate() override;

 private:
  bool up_offset_ = true;
  bool down_offset_ = false;
};

}  // namespace escape
