/*
 * Works out one factor at start and writes it to both x and y, replacing the scale they had. The
 * reference is held weakly and read once, so setting it after the start changes nothing.
 */
#include "framework/widgets/AutoScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace escape {

void AutoScale::SetScreenRectTransform(platform::RectTransform* reference) {
  screen_rect_transform_ = platform::WeakHandle<platform::RectTransform>(reference);
}

void AutoScale::OnStart() {
  const platform::RectTransform* reference = screen_rect_transform_.Get();
  const platform::RectTransform* own = GetGameObject().GetComponent<platform::RectTransform>();
  if (reference == nullptr || own == nullptr || own->Size().x == 0 || own->Size().y == 0) {
    platform::Log::Warning(Describe(), ": no reference rectangle or no size of its own, scale kept");
    return;
  }
  // OverSize is added to the ratio, not to the size. Reference 720 × 1280 over own 360 × 320 gives
  // 2 and 4, so the factor is 4; with OverSize.y 0.1 it is 4.1.
  const double factor = std::max(reference->Size().x / own->Size().x + over_size_.x,
                                 reference->Size().y / own->Size().y + over_size_.y);
  platform::Vector3 scale = GetTransform().LocalScale();
  scale.x = factor;
  scale.y = factor;
  GetTransform().SetLocalScale(scale);
}

}  // namespace escape
