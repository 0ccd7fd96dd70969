#pragma once

#include "framework/ui/LayerContainer.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Transform;
}

namespace escape {

// The top layer that effects and coin flights are placed in.
class EffectUI final : public LayerContainer {
 public:
  static constexpr const char* kTemplate = "EscapeUI/EffectUI";
  static constexpr int kLayer = 180;

  // Made once; later calls return the existing one.
  static EffectUI* Create();
  static EffectUI* Get() { return _ui.Get(); }

  platform::Transform* Content = nullptr;

 private:
  inline static platform::WeakHandle<EffectUI> _ui;
};

}  // namespace escape
