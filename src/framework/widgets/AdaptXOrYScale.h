#pragma once

#include "platform/core/Component.h"

namespace escape {

// At start scales itself on x and y by the canvas size against the 720 × 1280 reference; z stays.
class AdaptXOrYScale final : public platform::Component {
 public:
  static constexpr double kReferenceWidth = 720;
  static constexpr double kReferenceHeight = 1280;

 protected:
  void OnStart() override;
};

}  // namespace escape
