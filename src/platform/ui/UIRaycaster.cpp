/*
 * Walks the graphics from the last drawn to the first and returns the first one that passes every
 * test, so the topmost match wins. A graphic that fails any test does not block those beneath it.
 */
#include "platform/ui/UIRaycaster.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/RectMask.h"

namespace platform {
namespace {

bool IsInsideMasks(const Graphic& graphic, Vector2 point) {
  // An empty result means that no mask limits the graphic, so every point counts as inside.
  const std::optional<Rect> clip = RectMask::ClipFor(graphic.GetGameObject());
  return !clip || clip->Contains(point);
}

}  // namespace

Graphic* UIRaycaster::Raycast(const Engine& engine, Vector2 screen_point) {
  const std::vector<Graphic*> order = GraphicOrder::Collect(engine);
  for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
    Graphic& graphic = **entry;
    if (graphic.CatchesInput() && CanvasGroup::AllowsRaycasts(graphic.GetGameObject()) &&
        graphic.IsHitAt(screen_point) && IsInsideMasks(graphic, screen_point)) {
      return &graphic;
    }
  }
  return nullptr;
}

}  // namespace platform
