#include "framework/widgets/LongScenePositionFitMono.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace escape {

void LongScenePositionFitMono::OnCreate() {
  const platform::Device& device = GetEngine().GetDevice();
  // Float division, as the phone does: 1.9 itself is not long.
  const float ratio = static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth());
  if (ratio > kLongRatio) {
    GetTransform().SetLocalPosition(position_);
  }
}

}  // namespace escape
