/*
 * Builds an alpha tween out of a getter, a setter and an end value: a plain number for a canvas
 * group, a colour's alpha for a graphic. Each overload then names the component as the tween's
 * target.
 */
#include "platform/tween/FadeTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Raw component pointers below are safe: each tween checks its target's liveness before every update.

std::shared_ptr<Tweener> FadeTweens::Fade(CanvasGroup& group, double alpha, float duration) const {
  CanvasGroup* faded = &group;
  auto tween = tweens_.To<double>([faded] { return faded->Alpha(); },
                                  [faded](double value) { faded->SetAlpha(value); }, alpha, duration);
  // GotoPosition checks liveness only when a target is set, so this must happen before the tween
  // first moves.
  tween->SetTarget(TweenTarget::Of(group));
  return tween;
}

std::shared_ptr<Tweener> FadeTweens::Fade(Graphic& graphic, double alpha, float duration) const {
  Graphic* faded = &graphic;
  auto tween = tweens_.ToAlpha([faded] { return faded->GetColor(); },
                               [faded](Color colour) { faded->SetColor(colour); }, alpha, duration);
  tween->SetTarget(TweenTarget::Of(graphic));
  return tween;
}

}  // namespace platform
