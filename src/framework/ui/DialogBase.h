#pragma once

#include "framework/SafeCallback.h"
#include "framework/ui/LayerContainer.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace escape {

class DialogAnimation;

// Base of every dialog: a screen with a dimming mask (the graphic on its own object, or a black one it adds),
// its panel (Root) whose canvas group takes input away while the dialog animates, and the open and close
// animation of the DialogAnimation on its object. In a template the mask graphic and the animation come
// before the dialog component, so that its creation hook finds them. Mask fades take 0.3 s of scaled time.
//
// Placed on a layer, a dialog shows at once with the mask at MaskAlpha; Open plays the open animation. Once
// closing, further Close and Open calls are ignored, and an open animation that ends during the close does
// not give input back.
class DialogBase : public LayerContainer {
 public:
  enum class State { Placed, Opening, Open, Closing, Closed };

  static constexpr float kMaskFadeSeconds = 0.3f;

  platform::Transform* Root() const { return root_; }
  float MaskAlpha() const { return mask_alpha_; }
  bool IsOpenMaskAnimation() const { return is_open_mask_animation_; }
  platform::CanvasGroup* CanvasGroup() const { return canvas_group_.Get(); }
  platform::Graphic* Mask() const { return mask_.Get(); }
  escape::DialogAnimation* GetDialogAnimation() const { return animation_.Get(); }
  // Set by the templates of dialogs that tell WaitClose when they count as closed.
  bool AsyncDialogIsClose() const { return async_dialog_is_close_; }
  State GetState() const { return state_; }
  // Closing or closed: a click arriving now must change nothing.
  bool IsClosing() const { return state_ == State::Closing || state_ == State::Closed; }

  // Fades the mask in, takes input away, shows the dialog and plays the open animation; at its end gives
  // input back, then runs the callback.
  void Open(SafeCallback<> callback = {});
  // Fades the mask out, takes input away and plays the close animation; at its end runs the callback while
  // the dialog still stands on its layer, then closes it there.
  void Close(SafeCallback<> callback = {});
  // Closes on its layer at once, without the close animation or a callback.
  virtual void ForceClose();
  // Take input away from the panel and give it back.
  void CloseOperation();
  void OpenOperation();

  // For a caller's task: polls AsyncDialogIsClose every 0.1 s of scaled time, then waits for WaitChildClose.
  // Ends as well when the dialog is destroyed.
  platform::Task WaitClose();
  // One frame; dialogs holding child dialogs wait for them. Runs while the dialog lives.
  virtual platform::Task WaitChildClose();

  void OnClose() override;

 protected:
  // Subclasses that override these call them first.
  void OnCreate() override;
  void OnDestroy() override;
  // Over kMaskFadeSeconds, replacing a fade still running.
  void FadeMask(double alpha);

 private:
  friend class ScreenComponentTypes;

  static platform::Task PollUntilClosed(platform::WeakHandle<DialogBase> dialog);
  void FinishOpen(const SafeCallback<>& callback);
  void FinishClose(const SafeCallback<>& callback);

  platform::Transform* root_ = nullptr;
  float mask_alpha_ = 0.9f;
  bool is_open_mask_animation_ = true;
  bool async_dialog_is_close_ = false;
  platform::WeakHandle<platform::CanvasGroup> canvas_group_;
  platform::WeakHandle<platform::Graphic> mask_;
  platform::WeakHandle<escape::DialogAnimation> animation_;
  State state_ = State::Placed;
};

}  // namespace escape
