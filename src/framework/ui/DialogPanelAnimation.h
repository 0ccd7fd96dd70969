#pragma once

#include "framework/ui/DialogAnimation.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

namespace escape {

// Base of the animations that move and fade the dialog's panel. Their sequences target this component; when
// it is destroyed, its own tweens and those of the panel and the panel's canvas group are killed without
// completing.
class DialogPanelAnimation : public DialogAnimation {
 public:
  void Init(DialogBase& dialog) override;

 protected:
  void OnDestroy() override;

  // Null before Init or once the dialog is gone.
  DialogBase* Dialog() const { return dialog_.Get(); }
  platform::Transform* Panel() const;
  platform::CanvasGroup* Group() const;
  // The panel's local position when Init ran.
  platform::Vector3 OriginalPosition() const { return original_position_; }
  // Null, logged, when no tween manager runs.
  static platform::TweenManager* Tweens();
  // The panel to animate; null, with the callback run at once, when the panel or the tweens are missing.
  platform::Transform* AnimatedPanel(const SafeCallback<>& callback) const;
  // Targets the sequence at this component and ends it with the callback.
  void Finish(platform::Sequence& sequence, SafeCallback<> callback);

 private:
  platform::WeakHandle<DialogBase> dialog_;
  platform::Vector3 original_position_;
};

}  // namespace escape
