#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

#include <memory>

namespace escape {

// The two-leg slide that panels of dialogs make: along local y to `over`, then to `to`, keeping local x and
// putting local z at 0, while the panel's canvas group (when there is one) fades to `alpha` together with
// one of the legs.
struct PanelSlide {
  struct Leg {
    double y;
    float seconds;
  };
  enum class FadeWith { First, Second };

  static std::shared_ptr<platform::Sequence> Build(platform::TweenManager& tweens, platform::Transform& panel,
                                                   platform::CanvasGroup* group, Leg over, Leg to,
                                                   double alpha, FadeWith fade_with);
};

}  // namespace escape
