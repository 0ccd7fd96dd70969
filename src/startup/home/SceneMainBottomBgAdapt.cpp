/*
 * Runs once at start: it makes the rectangle taller by the bottom inset and shifts it so that only
 * its lower edge moves. With no inset the layout stays as authored.
 */
#include "startup/home/SceneMainBottomBgAdapt.h"

#include "framework/ui/UIManager.h"
#include "framework/widgets/AreaFitMono.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void SceneMainBottomBgAdapt::OnStart() {
  auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  const double inset = AreaFitMono::GetUpAndDown(GetEngine().GetDevice(), UIManager::CanvasSize().y).down;
  if (inset <= 0) {
    return;
  }
  const platform::Vector2 size = rect->SizeDelta();
  rect->SetSizeDelta({size.x, size.y + inset});
  const platform::Vector2 position = rect->AnchoredPosition();
  // Extra height spreads around the pivot, so the top edge would rise by (1 - pivot.y) * inset:
  // with pivot 0.5 and inset 40 the position drops by 20.
  rect->SetAnchoredPosition({position.x, position.y - (1 - rect->Pivot().y) * inset});
}

}  // namespace escape
