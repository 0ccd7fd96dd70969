#pragma once

#include "platform/ui/Image.h"

namespace escape {

// An image that can switch to the linear-to-gamma material.
class ImageGamma final : public platform::Image {
 public:
  static constexpr const char* kMaterial = "UIDefaultLinear2GammaMat";

  void ResetMat() { SetMaterial(kMaterial); }
};

}  // namespace escape
