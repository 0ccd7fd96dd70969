/*
 * Runs a lock's tap pulse and its opening. PlayPrepareUnlock and PlayUnlock both go through
 * Eliminate, which blocks later pulses and stops running tweens before new ones are made. Each
 * returns a tween to wait on, and EndUnlockAndHide then scales the lock to zero.
 */
#include "levelscene/views/EscapeHoleLockMono.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

void EscapeHoleLockMono::OnCreate(const EscapeColorConfig::Item& item) {
  if (_keyMeshRenderer != nullptr) {
    _keyMeshRenderer->SetColor(item.Color);
  }
  PlayState(_anim_idle);
  // The resting scale that every pulse starts from and returns to, so OnCreate must run while the
  // lock has its normal size.
  init_scale_ = GetTransform().LocalScale();
}

void EscapeHoleLockMono::PlayClick(platform::TweenManager& tweens) {
  if (is_eliminated_) {
    return;
  }
  platform::TransformTweens moves(tweens, GetTransform());
  // A quick second tap replaces the running pulse instead of competing with it for the scale.
  moves.Kill();
  std::shared_ptr<platform::Tweener> pulse = moves.Scale(init_scale_ * kClickScale, kClickDuration);
  // Two yoyo loops grow and then shrink back, 0.12 s each way.
  pulse->SetLoops(2, platform::LoopType::Yoyo);
  pulse->OnComplete([this] { GetTransform().SetLocalScale(init_scale_); });
}

std::shared_ptr<platform::Tween> EscapeHoleLockMono::PlayPrepareUnlock(platform::TweenManager& tweens) {
  Eliminate(tweens);
  PlayState(_anim_open_ready);
  std::shared_ptr<platform::Tween> ready = tweens.DelayedCall(kPrepareUnlockSeconds, {});
  ready->SetClock(platform::TweenClock::Real);
  ready->SetTarget(platform::TweenTarget::Of(*this));
  return ready;
}

std::shared_ptr<platform::Tween> EscapeHoleLockMono::PlayUnlock(platform::TweenManager& tweens) {
  Eliminate(tweens);
  std::shared_ptr<platform::Sequence> open = tweens.CreateSequence();
  open->SetTarget(platform::TweenTarget::Of(*this));
  open->AppendCallback([this] { PlayState(_anim_open); });
  open->AppendInterval(kUnlockSeconds);
  return open;
}

void EscapeHoleLockMono::EndUnlockAndHide() {
  is_eliminated_ = true;
  GetTransform().SetLocalScale(platform::Vector3::Zero());
}

EscapeHoleLockMono::KeyEnterPose EscapeHoleLockMono::GetKeyEnterPos() const {
  // Without a marker the key lands at the lock's origin, unrotated and at scale one.
  if (_keyEnterPos == nullptr) {
    return {};
  }
  const platform::Transform& pose = _keyEnterPos->GetTransform();
  return {pose.LocalPosition(), pose.LocalEulerAngles(), pose.LocalScale()};
}

void EscapeHoleLockMono::OnRelease(platform::TweenManager& tweens) {
  // Stops what is tied to this component, such as the waits and the opening sequence; the next
  // line stops the pulse, which is made on the transform.
  tweens.KillTarget(this);
  platform::TransformTweens(tweens, GetTransform()).Kill();
}

void EscapeHoleLockMono::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    OnRelease(*tweens);
  }
}

void EscapeHoleLockMono::Eliminate(platform::TweenManager& tweens) {
  is_eliminated_ = true;
  OnRelease(tweens);
}

void EscapeHoleLockMono::PlayState(const std::string& state) {
  if (_animator != nullptr) {
    _animator->Play(state);
  }
}

}  // namespace escape
