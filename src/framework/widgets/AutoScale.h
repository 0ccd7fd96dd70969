#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector2.h"

namespace platform {
class RectTransform;
}

namespace escape {

// At start scales itself on x and y (z stays) so that it covers the reference rectangle: the larger of
// reference width / own width + OverSize.x and reference height / own height + OverSize.y. A zero own size
// or a missing reference leaves the scale (logged).
class AutoScale final : public platform::Component {
 public:
  void SetScreenRectTransform(platform::RectTransform* reference);
  platform::Vector2 OverSize() const { return over_size_; }
  void SetOverSize(platform::Vector2 over_size) { over_size_ = over_size; }

 protected:
  void OnStart() override;

 private:
  friend class FrameworkComponentTypes;

  platform::WeakHandle<platform::RectTransform> screen_rect_transform_;
  platform::Vector2 over_size_{0, 0};
};

}  // namespace escape
