/*
 * Runs a waiting dialog from one tween sequence. Show hides the panel and the spinner, clears the
 * mask and queues Appear and then the close. show_seq_ links the calls: KillShow cancels it at a
 * new Show, on close and on destruction, because its callbacks capture this and must not outlive
 * the dialog.
 */
#include "framework/ui/WaitingDialog.h"

#include "framework/ExtendAction.h"
#include "framework/ExtendColor.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace escape {

void WaitingDialog::Show(float destroy_time, float show_time, SafeCallback<> callback) {
  is_can_show_ = false;
  if (platform::GameObject* spinner = waiting_image_.Get()) {
    spinner->SetActive(false);
  }
  if (platform::Graphic* mask = Mask()) {
    ExtendColor::SetAlpha(*mask, 0);
  }
  if (Root() != nullptr) {
    Root()->Owner().SetActive(false);
  }
  GetGameObject().SetActive(true);
  KillShow();

  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("WaitingDialog.Show: no tween manager runs");
    return;
  }
  show_seq_ = tweens->CreateSequence();
  show_seq_->SetId("WaitingDialog_Show");
  show_seq_->SetTarget(platform::TweenTarget::Of(*this));
  // With show_time 2 and destroy_time 5, Appear runs at 2 s and the close at 7 s; with show_time
  // -1 the close comes at 5 s.
  if (show_time >= 0) {
    show_seq_->AppendInterval(show_time);
    show_seq_->AppendCallback([this] { Appear(); });
  }
  if (destroy_time > 0) {
    show_seq_->AppendInterval(destroy_time);
    // The callback is captured by value, since Show's parameter is gone when the interval ends.
    show_seq_->AppendCallback([this, callback] {
      LayerContainer::Close();
      if (!callback.IsEmpty()) {
        ExtendAction::InvokeSafe(callback);
      }
    });
  }
}

void WaitingDialog::Appear() {
  is_can_show_ = true;
  if (Root() != nullptr) {
    Root()->Owner().SetActive(true);
  }
  if (platform::GameObject* spinner = waiting_image_.Get()) {
    spinner->SetActive(true);
  }
  if (IsOpenMaskAnimation()) {
    FadeMask(MaskAlpha());
  } else if (platform::Graphic* mask = Mask()) {
    ExtendColor::SetAlpha(*mask, MaskAlpha());
  }
}

void WaitingDialog::KillShow() {
  if (show_seq_ != nullptr) {
    show_seq_->Kill();
    show_seq_.reset();
  }
}

void WaitingDialog::OnClose() {
  // Cancelled before the base closes, so a queued Appear cannot bring the panel back.
  KillShow();
  DialogBase::OnClose();
}

void WaitingDialog::OnUpdate() {
  if (platform::GameObject* spinner = waiting_image_.Get()) {
    const double degrees = kSpinDegreesPerSecond * GetEngine().GetClock().DeltaTime();
    spinner->GetTransform().Rotate({0, 0, -degrees});
  }
}

void WaitingDialog::OnDestroy() {
  DialogBase::OnDestroy();
  KillShow();
}

}  // namespace escape
