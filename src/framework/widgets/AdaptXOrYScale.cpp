/*
 * Multiplies the current local scale by canvas / reference on each axis by itself: a 1080 × 1280
 * canvas gives factors 1.5 and 1.
 */
#include "framework/widgets/AdaptXOrYScale.h"

#include "framework/ui/UIManager.h"
#include "platform/core/Transform.h"

namespace escape {

void AdaptXOrYScale::OnStart() {
  const platform::Vector2 canvas = UIManager::CanvasSize();
  platform::Vector3 scale = GetTransform().LocalScale();
  scale.x *= canvas.x / kReferenceWidth;
  scale.y *= canvas.y / kReferenceHeight;
  GetTransform().SetLocalScale(scale);
}

}  // namespace escape
