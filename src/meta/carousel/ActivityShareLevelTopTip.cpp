/*
 * Runs the tip through one cycle: hidden, slid in, held, slid out. Show first clears the earlier
 * animation, then refreshes the tiles and calls Play, directly or after a delay.
 */
#include "meta/carousel/ActivityShareLevelTopTip.h"

#include "framework/ExtendTween.h"
#include "meta/carousel/ActivityShareContent.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

void ActivityShareLevelTopTip::OnCreate() {
  if (root_ != nullptr) {
    // The resting position is read once, before any slide moves the root, so a tip restarted
    // halfway does not drift.
    original_position_ = root_->GetTransform().LocalPosition();
    root_->SetActive(false);
  }
}

void ActivityShareLevelTopTip::OnDestroy() {
  ClearAnimation();
}

void ActivityShareLevelTopTip::ClearAnimation() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, GetTransform()).Kill();
    // The slides carry their own ids because they run on the root's transform, which may differ
    // from this component's.
    tweens->Kill(platform::TweenId(kOpenId));
    tweens->Kill(platform::TweenId(kCloseId));
  }
}

void ActivityShareLevelTopTip::Show(float delay_show) {
  ClearAnimation();
  if (root_ != nullptr) {
    root_->SetActive(false);
  }
  if (share_content_ == nullptr || share_content_->GetShowCount() == 0) {
    return;
  }
  share_content_->Refresh();
  if (delay_show < 0) {
    Play();
    return;
  }
  ExtendTween::DelayCall(*this, delay_show, SafeCallback<>(Handle(), [this] { Play(); }));
}

void ActivityShareLevelTopTip::Play() {
  if (root_ == nullptr) {
    return;
  }
  root_->SetActive(true);
  platform::Transform& tip = root_->GetTransform();
  const platform::Vector2 origin{original_position_.x, original_position_.y};
  if (auto open = ExtendTween::DialogIn(tip, origin)) {
    open->SetId(platform::TweenId(kOpenId));
  }
  // The hold counts from the start of the slide in, not its end: with 3 the slide out begins three
  // seconds after Play.
  ExtendTween::DelayCall(*this, stop_time_, SafeCallback<>(Handle(), [this, origin] {
    if (root_ == nullptr) {
      return;
    }
    if (auto close = ExtendTween::DialogOut(root_->GetTransform(), origin)) {
      close->SetId(platform::TweenId(kCloseId));
    }
  }));
}

}  // namespace escape
