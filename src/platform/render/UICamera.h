#pragma once

#include "platform/core/Component.h"

namespace platform {

// Keeps the Camera on its object matching UI world space, where one unit is one screen pixel (see
// CanvasScaler): orthographic, half the screen high, centred on the screen and looking along +z, so that its
// WorldToScreenPoint of a UI corner is that corner's pixel. Refitted whenever the screen size changes.
class UICamera final : public Component {
 public:
  static constexpr double kDistance = 100;

  void Fit();

 protected:
  void OnCreate() override { Fit(); }
  void OnUpdate() override;

 private:
  int fitted_width_ = 0;
  int fitted_height_ = 0;
};

}  // namespace platform
