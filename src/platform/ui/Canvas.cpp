/*
 * Finds the sorting order that governs a canvas by climbing to the nearest sorting root, starting
 * with the canvas itself.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"

namespace platform {

const Canvas* Canvas::EnclosingCanvas() const {
  const GameObject* parent = GetGameObject().Parent();
  return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRootCanvas() const {
  return EnclosingCanvas() == nullptr;
}

int Canvas::EffectiveSortingOrder() const {
  const Canvas* canvas = this;
  // EnclosingCanvas cannot be null inside the loop: a canvas with none above it is a sorting root
  // and ends the climb.
  while (!canvas->IsSortingRoot()) {
    canvas = canvas->EnclosingCanvas();
  }
  return canvas->sorting_order_;
}

}  // namespace platform
