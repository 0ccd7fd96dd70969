/*
 * Chains two moves into one sequence, the second starting when the first ends, and joins the fade
 * to the chosen leg so that both last equally long.
 */
#include "framework/ui/PanelSlide.h"

#include "platform/tween/FadeTweens.h"
#include "platform/tween/TransformTweens.h"

namespace escape {

std::shared_ptr<platform::Sequence> PanelSlide::Build(platform::TweenManager& tweens,
                                                      platform::Transform& panel,
                                                      platform::CanvasGroup* group, Leg over, Leg to,
                                                      double alpha, FadeWith fade_with) {
  // Read once while building: both legs aim at the x the panel has now, even if it is moved
  // sideways before they play.
  const double x = panel.LocalPosition().x;
  const platform::TransformTweens moves(tweens, panel);
  auto sequence = tweens.CreateSequence();
  const auto leg = [&](Leg target, bool fades) {
    sequence->Append(moves.Move({x, target.y, 0}, target.seconds, platform::Space::Self));
    if (fades && group != nullptr) {
      sequence->Join(platform::FadeTweens(tweens).Fade(*group, alpha, target.seconds));
    }
  };
  leg(over, fade_with == FadeWith::First);
  leg(to, fade_with == FadeWith::Second);
  return sequence;
}

}  // namespace escape
