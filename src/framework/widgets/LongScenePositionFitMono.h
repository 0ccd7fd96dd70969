#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace escape {

// At creation on a screen more than kLongRatio times as high as wide, moves itself to `position` (local).
class LongScenePositionFitMono final : public platform::Component {
 public:
  static constexpr float kLongRatio = 1.9f;

  platform::Vector3 Position() const { return position_; }
  void SetPosition(platform::Vector3 position) { position_ = position; }

 protected:
  void OnCreate() override;

 private:
  platform::Vector3 position_{0, 0, 0};
};

}  // namespace escape
