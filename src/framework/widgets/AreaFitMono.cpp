/*
 * Converts the device's safe area to canvas units and, once at creation, pulls a rectangle's edges
 * in by the strips outside it.
 */
#include "framework/widgets/AreaFitMono.h"

#include "framework/ui/UIManager.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace escape {

// The safe area's y counts from the bottom. Screen height 2400, safe y 60 and height 2240 on a
// 1200 canvas: k is 0.5, up 50, down 30.
UnsafeHeights AreaFitMono::GetUpAndDown(const platform::Device& device, double canvas_height) {
  const double screen_height = device.ScreenHeight();
  const platform::Rect safe = device.SafeArea();
  const double k = canvas_height / screen_height;
  return {k * (screen_height - (safe.height + safe.y)), safe.y * k};
}

void AreaFitMono::OnCreate() {
  platform::RectTransform* rect = GetGameObject().GetComponent<platform::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  const UnsafeHeights unsafe = GetUpAndDown(GetEngine().GetDevice(), UIManager::CanvasSize().y);
  if (up_offset_ && unsafe.up != 0) {
    rect->SetOffsetMax(rect->OffsetMax() - platform::Vector2{0, unsafe.up});
  }
  if (down_offset_ && unsafe.down != 0) {
    rect->SetOffsetMin(rect->OffsetMin() + platform::Vector2{0, unsafe.down});
  }
}

}  // namespace escape
