/*
 * Drives a hole model's colours, carrier animation, inhale effect and scale tweens. The inhale
 * goes on at once but off through a delayed call, kept in pending_stop_ so that a new inhale can
 * cancel it. Scale changes need the current tween manager; where there is none, the twitch is
 * skipped, while the show and the hide jump to their end result.
 */
#include "levelscene/views/SingleHoleMono.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

void SingleHoleMono::OnDestroy() {
  // The delayed stop and the twitch both work on this component, so neither may outlive it.
  KillPendingStop();
  if (man_enter_ != nullptr) {
    man_enter_->Kill();
  }
}

platform::TweenManager* SingleHoleMono::Tweens() {
  return platform::TweenManager::Current();
}

void SingleHoleMono::SetColors(platform::Color first, platform::Color second) {
  if (_band != nullptr) {
    _band->SetColor(first);
  }
  if (_renderer_multiColor1 != nullptr) {
    _renderer_multiColor1->SetColor(first);
  }
  if (_renderer_multiColor2 != nullptr) {
    _renderer_multiColor2->SetColor(second);
  }
}

void SingleHoleMono::PlayHoleUFOAnim(bool dead) {
  if (_holeAnimator != nullptr) {
    _holeAnimator->Play(dead ? _holeUfoDeadFailAnimName : _holeUfoOutputAnimName, 0, 0);
  }
}

void SingleHoleMono::KillPendingStop() {
  if (pending_stop_ != nullptr) {
    pending_stop_->Kill();
    pending_stop_.reset();
  }
}

void SingleHoleMono::PlayInhaleEffect() {
  // Without this, a stop asked for 0.5 seconds ago would end the new inhale 0.4 seconds from now.
  KillPendingStop();
  inhaling_ = true;
  if (_inhaleEffect != nullptr) {
    _inhaleEffect->GetGameObject().SetActive(true);
    _inhaleEffect->Play();
  }
}

void SingleHoleMono::StopInhaleEffect() {
  KillPendingStop();
  platform::TweenManager* tweens = Tweens();
  if (tweens == nullptr) {
    return;
  }
  pending_stop_ = tweens->DelayedCall(kInhaleStopDelay, [this] {
    inhaling_ = false;
    if (_inhaleEffect != nullptr) {
      _inhaleEffect->Stop();
      _inhaleEffect->GetGameObject().SetActive(false);
    }
  });
  pending_stop_->SetTarget(platform::TweenTarget::Of(*this));
}

void SingleHoleMono::PlayManEnter() {
  platform::TweenManager* tweens = Tweens();
  if (tweens == nullptr || (man_enter_ != nullptr && man_enter_->IsActive())) {
    return;
  }
  // Later twitches reuse this scale rather than read the transform again. Resting at 2, the model
  // grows to 2.06 in 0.1 seconds, holds for 0.05 and is back at 2 after 0.2 in all.
  if (!local_scale_) {
    local_scale_ = GetTransform().LocalScale();
  }
  const platform::TransformTweens moves(*tweens, GetTransform());
  std::shared_ptr<platform::Sequence> pulse = tweens->CreateSequence();
  pulse->SetTarget(platform::TweenTarget::Of(*this));
  pulse->Append(moves.Scale(*local_scale_ * kManEnterScale, kManEnterGrow));
  pulse->AppendInterval(kManEnterHold);
  pulse->Append(moves.Scale(*local_scale_, kManEnterBack));
  man_enter_ = pulse;
}

void SingleHoleMono::PlaySecondLayerHide() {
  KillPendingStop();
  platform::TweenManager* tweens = Tweens();
  if (tweens == nullptr) {
    GetGameObject().Destroy();
    return;
  }
  std::shared_ptr<platform::Tweener> shrink =
      platform::TransformTweens(*tweens, GetTransform()).Scale(0.0, kShrinkDuration);
  shrink->OnComplete([this] { GetGameObject().Destroy(); });
}

std::shared_ptr<platform::Tween> SingleHoleMono::PlayFirstLayerShow() {
  platform::TweenManager* tweens = Tweens();
  // The tween grows from the current scale, so it is set to zero first. Without a manager the
  // model goes to full size and the result is null, which the caller must expect.
  GetTransform().SetLocalScale(platform::Vector3::Zero());
  if (tweens == nullptr) {
    GetTransform().SetLocalScale(platform::Vector3::One());
    return nullptr;
  }
  return platform::TransformTweens(*tweens, GetTransform()).Scale(1.0, kShrinkDuration);
}

}  // namespace escape
