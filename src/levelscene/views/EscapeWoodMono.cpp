/*
 * Sets the wood's height as a share of its full height and keeps the particles and animator in
 * step with it. Pressing applies the small share at once, while growing tweens from the present
 * share to 1, over the grow clip's length if the animator knows it. Both ways end in
 * SetHeightShare, which resizes and repositions the renderer. The tween calls back into this
 * object, so OnDestroy has to kill it.
 */
#include "levelscene/views/EscapeWoodMono.h"

#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

namespace escape {

void EscapeWoodMono::OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& /*factory*/) {
  id_ = data.GetContentId();
  covers_ = data.Covers();
}

void EscapeWoodMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(covers_));
}

void EscapeWoodMono::SetPressDefaultAni() {
  pressed_ = true;
  if (_woodAnimator != nullptr) {
    _woodAnimator->Play("EscapeWood_a");
  }
  if (_loopEffect != nullptr) {
    _loopEffect->GetGameObject().SetActive(true);
    _loopEffect->Play();
  }
  SetHeightShare(kPressedHeightShare);
}

void EscapeWoodMono::PlayWoodGrowAni() {
  pressed_ = false;
  if (_woodAnimator != nullptr) {
    _woodAnimator->Play("EscapeWood_b");
  }
  if (_loopEffect != nullptr) {
    _loopEffect->GetGameObject().SetActive(false);
  }
  if (_growEffect != nullptr) {
    _growEffect->GetGameObject().SetActive(true);
    _growEffect->Play();
  }
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // Without a manager there is nothing to run the growth, so the wood takes its full height at
  // once.
  if (tweens == nullptr || _renderer == nullptr) {
    SetHeightShare(1);
    return;
  }
  const std::optional<double> clip =
      _woodAnimator != nullptr ? _woodAnimator->StateLength("EscapeWood_b") : std::nullopt;
  // The getter gives the share the growth starts from: after a press it reads 0.1, so the wood
  // rises from there and not from zero. The inner check avoids a division by zero while no full
  // height has been recorded.
  auto grow =
      tweens->To<double>([this] { return _renderer->Size().y / (full_height_ > 0 ? full_height_ : 1); },
                         [this](double share) { SetHeightShare(share); }, 1.0,
                         clip ? static_cast<float>(*clip) : kFallbackGrowSeconds);
  // OnDestroy finds the tween by this target; without it the lambdas could run on a destroyed
  // object.
  grow->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeWoodMono::SetHeightShare(double share) {
  if (_renderer == nullptr) {
    return;
  }
  platform::Vector3 size = _renderer->Size();
  // Recorded on the first call, before any resizing; measuring again later would take a flattened
  // height for the full one. With a height of 2, a share of 0.1 gives 0.2 and puts the centre at
  // 0.1, so a shape centred on its transform keeps its base at 0.
  if (full_height_ <= 0) {
    full_height_ = size.y;
  }
  size.y = full_height_ * share;
  _renderer->SetSize(size);
  _renderer->GetTransform().SetLocalPosition({0, size.y / 2, 0});
}

void EscapeWoodMono::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    tweens->KillTarget(platform::TweenTarget::Of(*this).Identity());
  }
}

}  // namespace escape
