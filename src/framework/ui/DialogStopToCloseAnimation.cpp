/*
 * Plays unfolding, waiting and leaving as one sequence begun by Open, whose last step closes the
 * dialog. With the default residence time that is 0.1 + 1 + 0.5 = 1.6 s.
 */
#include "framework/ui/DialogStopToCloseAnimation.h"

#include "framework/ui/DialogBase.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/TransformTweens.h"

namespace escape {

void DialogStopToCloseAnimation::Init(DialogBase& dialog) {
  DialogPanelAnimation::Init(dialog);
  if (platform::Transform* panel = Panel()) {
    platform::Vector3 scale = panel->LocalScale();
    // A placed dialog is visible before Open is called; the flat panel stays unseen until the
    // first tween scales it to 1.
    scale.y = 0;
    panel->SetLocalScale(scale);
  }
}

void DialogStopToCloseAnimation::Open(SafeCallback<> callback) {
  platform::Transform* const panel = AnimatedPanel(callback);
  if (panel == nullptr) {
    return;
  }
  platform::TweenManager& tweens = *Tweens();
  const platform::TransformTweens moves(tweens, *panel);
  auto sequence = tweens.CreateSequence();
  sequence->Append(moves.ScaleAxis(platform::Axis::Y, 1, 0.1f));
  sequence->AppendInterval(residence_time_);
  auto rise = moves.Move({0, 200, 0}, 0.5f, platform::Space::Self);
  // Makes 200 an offset: a panel at y 50 rises to 250, not to 200.
  rise->SetRelative();
  sequence->Append(rise);
  if (platform::CanvasGroup* group = Group()) {
    sequence->Join(platform::FadeTweens(tweens).Fade(*group, 0, 0.5f));
  }
  sequence->SetTarget(platform::TweenTarget::Of(*this));
  sequence->AppendCallback([this, callback = std::move(callback)] {
    // The callback passed on leads to DialogBase::FinishOpen; as the dialog is then Closing, it
    // leaves input off and only runs the caller's callback.
    if (DialogBase* dialog = Dialog()) {
      dialog->Close(callback);
    }
  });
}

}  // namespace escape
