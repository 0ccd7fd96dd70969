/*
 * Colours a key, flies it into a lock and hides it by scaling it to zero. PlayMoveToLock returns
 * the flight for the caller to wait on; EndMoveAndHide is a separate step to call once the key has
 * landed. OnDestroy goes through OnRelease, so the callbacks that capture this object do not
 * outlive it.
 */
#include "levelscene/views/EscapeHoleLockKeyMono.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

void EscapeHoleLockKeyMono::OnCreate(const EscapeColorConfig::Item& item) {
  platform::GameObject& model = _modelRoot != nullptr ? *_modelRoot : GetGameObject();
  for (platform::ShapeRenderer* shape : model.GetComponentsInChildren<platform::ShapeRenderer>(true)) {
    shape->SetColor(item.Color);
  }
  PlayState(_anim_idle);
}

std::shared_ptr<platform::Tween> EscapeHoleLockKeyMono::PlayMoveToLock(
    platform::TweenManager& tweens, platform::GameObject& root,
    const EscapeHoleLockMono::KeyEnterPose& entry) {
  // Reparenting comes first because the start, the control point and the entry pose must share
  // root's local space.
  GetGameObject().SetParent(&root, true);
  const platform::TransformTweens moves(tweens, GetTransform());
  const platform::Vector3 p0 = GetTransform().LocalPosition();
  const platform::Vector3 e = entry.Position;
  // The arc's control point lies 30% of the way in x and y, pulled back in z: from x 0 to x 10 it
  // sits at x 3.
  const platform::Vector3 control{p0.x + (e.x - p0.x) * 0.3, p0.y + (e.y - p0.y) * 0.3, p0.z - kArcBack};
  std::shared_ptr<platform::Sequence> flight = tweens.CreateSequence();
  flight->SetTarget(platform::TweenTarget::Of(*this));
  flight->AppendCallback([this] { PlayState(_anim_trail); });
  // Starts at 0.2 s and lasts 0.4 s, so the scaling ends together with the 0.6 s flight.
  flight->Insert(kScaleDelay, moves.Scale(entry.Scale, kScaleDuration));
  flight->Insert(0, moves.MovePath({control, e}, kFlight, platform::PathType::QuadraticBezier, 10,
                                   platform::Space::Self));
  flight->Insert(0, moves.Rotate(entry.EulerAngles, kFlight));
  return flight;
}

void EscapeHoleLockKeyMono::EndMoveAndHide() {
  GetTransform().SetLocalScale(platform::Vector3::Zero());
}

void EscapeHoleLockKeyMono::OnRelease(platform::TweenManager& tweens) {
  tweens.KillTarget(this);
  platform::TransformTweens(tweens, GetTransform()).Kill();
}

void EscapeHoleLockKeyMono::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    OnRelease(*tweens);
  }
}

void EscapeHoleLockKeyMono::PlayState(const std::string& state) {
  if (_animator != nullptr) {
    _animator->Play(state);
  }
}

}  // namespace escape
