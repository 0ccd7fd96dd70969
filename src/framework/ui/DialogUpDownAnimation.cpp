/*
 * Slides the panel between its resting place and a point 200 above it in two legs, with a 10 unit
 * dip below the resting place in between. Both directions compute heights from OriginalPosition,
 * so repeated runs do not drift.
 */
#include "framework/ui/DialogUpDownAnimation.h"

#include "framework/ui/PanelSlide.h"

namespace escape {

void DialogUpDownAnimation::Open(SafeCallback<> callback) {
  platform::Transform* const animated = AnimatedPanel(callback);
  if (animated == nullptr) {
    return;
  }
  platform::Transform& panel = *animated;
  const double y0 = OriginalPosition().y;
  // With a resting y of 100 the panel starts at 300, reaches 90 in 0.2 s while fading in, then
  // settles at 100 in 0.1 s.
  panel.SetLocalPosition({panel.LocalPosition().x, y0 + 200, 0});
  auto sequence = PanelSlide::Build(*Tweens(), panel, Group(), {y0 - 10, 0.2f}, {y0, 0.1f}, 1,
                                    PanelSlide::FadeWith::First);
  Finish(*sequence, std::move(callback));
}

void DialogUpDownAnimation::Close(SafeCallback<> callback) {
  platform::Transform* const animated = AnimatedPanel(callback);
  if (animated == nullptr) {
    return;
  }
  platform::Transform& panel = *animated;
  const double y0 = OriginalPosition().y;
  panel.SetLocalPosition({panel.LocalPosition().x, y0, 0});
  auto sequence = PanelSlide::Build(*Tweens(), panel, Group(), {y0 - 10, 0.1f}, {y0 + 200, 0.2f}, 0,
                                    PanelSlide::FadeWith::Second);
  Finish(*sequence, std::move(callback));
}

}  // namespace escape
