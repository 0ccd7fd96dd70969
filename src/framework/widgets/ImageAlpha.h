#pragma once

#include "platform/core/Component.h"

namespace escape {

// At start, the image on its object takes taps only where its pixels' alpha reaches kThreshold.
class ImageAlpha final : public platform::Component {
 public:
  static constexpr double kThreshold = 0.1;

 protected:
  void OnStart() override;
};

}  // namespace escape
