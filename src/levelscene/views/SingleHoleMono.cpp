#include "levelscene/views/SingleHoleMono.h"

#include "platform/render/ShapeRenderer.h"

namespace escape {

void SingleHoleMono::SetColors(platform::Color first, platform::Color second) {
  if (_band != nullptr) {
    _band->SetColor(first);
  }
  if (_renderer_multiColor1 != nullptr) {
    _renderer_multiColor1->SetColor(first);
  }
  if (_renderer_multiColor2 != nullptr) {
    _renderer_multiColor2->SetColor(second);
  }
}

}  // namespace escape
