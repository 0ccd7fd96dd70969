#pragma once

#include "platform/tween/TweenManager.h"

#include <memory>

namespace platform {

class CanvasGroup;
class Graphic;

// Fades of UI components with the manager that runs them. Each tween targets the component it fades:
// KillTarget(&component) stops it, and it stops by itself, without callbacks, once the component is gone.
class FadeTweens {
 public:
  explicit FadeTweens(TweenManager& tweens) : tweens_(tweens) {}

  std::shared_ptr<Tweener> Fade(CanvasGroup& group, double alpha, float duration) const;
  // Only the colour's alpha moves; its other channels stay free for others to change.
  std::shared_ptr<Tweener> Fade(Graphic& graphic, double alpha, float duration) const;

 private:
  TweenManager& tweens_;
};

}  // namespace platform
