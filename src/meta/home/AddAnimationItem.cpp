/*
 * Plays one gain effect from start to end: Play places and fills the copy, then a tween sequence
 * runs Collect and finally destroys the object. The sequence is bound to the transform, so that
 * OnDestroy can stop it if the object goes away earlier.
 */
#include "meta/home/AddAnimationItem.h"

#include "framework/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void AddAnimationItem::Play(platform::Vector3 world_position, const std::string& icon, int number,
                            float scale, std::function<void()> callback) {
  platform::Transform& transform = GetTransform();
  transform.SetPosition(world_position);
  if (add_number_tex_ != nullptr) {
    add_number_tex_->SetText("x" + std::to_string(number));
  }
  if (icon_img_ != nullptr) {
    icon_img_->SetSprite(icon);
  }
  transform.SetLocalScale({scale, scale, scale});
  if (add_animator_ != nullptr) {
    add_animator_->Play("add", 0, 0);
  }
  if (light_skeleton_ != nullptr) {
    light_skeleton_->SetAnimation(0, "idle", true);
  }
  PlaySound();
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("AddAnimationItem.Play: no tween manager runs");
    return;
  }
  auto steps = tweens->CreateSequence();
  // The callbacks below capture this, so the sequence needs a target by which OnDestroy can kill
  // it before they run on a destroyed component.
  steps->SetTarget(platform::TweenTarget::Of(transform));
  steps->AppendInterval(kCollectDelay);
  steps->AppendCallback([this, callback = std::move(callback)] { Collect(callback); });
  // Steps run one after the other, so the object is destroyed 0.8 + 0.7 = 1.5 s after Play.
  steps->AppendInterval(kDestroyDelay);
  steps->AppendCallback([this] { GetGameObject().Destroy(); });
}

void AddAnimationItem::Collect(const std::function<void()>& callback) {
  PlaySound();
  if (light_skeleton_ != nullptr) {
    // The collect animation plays once, and the idle loop queued behind it takes over until the
    // object is destroyed.
    light_skeleton_->SetAnimation(0, "collect", false);
    light_skeleton_->AddAnimation(0, "idle", true, 0);
  }
  if (callback) {
    callback();
  }
}

void AddAnimationItem::PlaySound() {
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound(kSound);
  }
}

void AddAnimationItem::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, GetTransform()).Kill();
  }
}

}  // namespace escape
