#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {
class ShapeRenderer;
}

namespace escape {

// A hole model: its coloured band, and for a two-colour hole a second band.
class SingleHoleMono final : public platform::Component {
 public:
  void SetColors(platform::Color first, platform::Color second);
  const platform::ShapeRenderer* Band() const { return _band; }

  platform::ShapeRenderer* _band = nullptr;
  platform::ShapeRenderer* _renderer_multiColor1 = nullptr;
  platform::ShapeRenderer* _renderer_multiColor2 = nullptr;
};

}  // namespace escape
