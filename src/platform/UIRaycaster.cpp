/*
 * Picks the frontmost graphic under a screen point among those that catch input and whose canvas
 * groups allow raycasts, or null when none qualifies.
 */
#include "platform/UIRaycaster.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/GraphicOrder.h"

namespace platform {

Graphic* UIRaycaster::Raycast(const Engine& engine, Vector2 screen_point) {
  const std::vector<Graphic*> order = GraphicOrder::Collect(engine);
  for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
    Graphic& graphic = **entry;
    if (graphic.CatchesInput() && CanvasGroup::AllowsRaycasts(graphic.GetGameObject()) &&
        graphic.IsHitAt(screen_point)) {
      return &graphic;
    }
  }
  return nullptr;
}

}  // namespace platform
