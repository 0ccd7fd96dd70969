/*
 * Shows a barrier as a block that stands high or low over its cells, with the animator clip and
 * the block's height changing together. OnCreate takes the state from the record without
 * animation, then OnLayout places the block and sets laid_out_; before that, SetBarrierUp applies
 * the shape at once even when asked to animate. The block and the animator are each optional.
 */
#include "levelscene/views/EscapeUpDownBarrierMono.h"

#include "levelscene/views/EscapeMapMono.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"

namespace escape {

void EscapeUpDownBarrierMono::OnCreate(const IEscapeTileContentData& data,
                                       EscapeComponentFactory& /*factory*/) {
  // A reference cast throws std::bad_cast when the content is not a barrier, so nothing is set up
  // from a wrong record.
  const auto& barrier = dynamic_cast<const EscapeTileContent_Barrier&>(data);
  id_ = barrier.Id();
  covers_ = barrier.Covers();
  SetBarrierUp(barrier.IsUp(), false);
}

void EscapeUpDownBarrierMono::OnLayout(EscapeMapMono& map) {
  GetTransform().SetLocalPosition(map.CalculateCoversLocalPosition(covers_));
  laid_out_ = true;
  ApplyShape(false);
}

const platform::ShapeRenderer* EscapeUpDownBarrierMono::MainShape() const {
  return _barrierRoot != nullptr ? _barrierRoot->GetComponent<platform::ShapeRenderer>() : nullptr;
}

void EscapeUpDownBarrierMono::SetBarrierUp(bool up, bool animated) {
  // A height tween still running would keep writing its own size over the new state.
  KillTweens();
  is_up_ = up;
  // Has to come before ApplyShape, which reads the length of the animator's current state.
  if (_roadBlockAnim != nullptr) {
    _roadBlockAnim->Play(animated ? (up ? "Roadblock_on" : "Roadblock_off")
                                  : (up ? "Roadblock_on_idle" : "Roadblock_off_idle"));
  }
  ApplyShape(animated && laid_out_);
}

void EscapeUpDownBarrierMono::KillTweens() {
  if (_barrierRoot == nullptr) {
    return;
  }
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    platform::TransformTweens(*tweens, _barrierRoot->GetTransform()).Kill();
  }
}

void EscapeUpDownBarrierMono::ApplyShape(bool animated) {
  platform::ShapeRenderer* shape =
      _barrierRoot != nullptr ? _barrierRoot->GetComponent<platform::ShapeRenderer>() : nullptr;
  if (shape == nullptr) {
    return;
  }
  const TileCoord extent = EscapeMapMono::CoversExtent(covers_);
  const double height = is_up_ ? kUpHeight : kDownHeight;
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (!animated || tweens == nullptr) {
    // The block is 0.05 smaller than its cells each way, so a 2 by 1 cover gives 1.95 by 0.95.
    // Raising the centre by half the height keeps the base at 0.
    shape->SetSize({extent.X() - 0.05, height, extent.Y() - 0.05});
    _barrierRoot->GetTransform().SetLocalPosition({0, height / 2, 0});
    return;
  }
  // The block's height follows the rise or fall over the animator's clip.
  const std::optional<double> clip =
      _roadBlockAnim != nullptr ? _roadBlockAnim->StateLength(_roadBlockAnim->CurrentState()) : std::nullopt;
  const float seconds = clip ? static_cast<float>(*clip) : kFallbackToggleSeconds;
  platform::GameObject* root = _barrierRoot;
  // Starts from the height on show, so a toggle halfway through a rise turns back from there.
  auto grow = tweens->To<double>([shape] { return shape->Size().y; },
                                 [shape, root](double value) {
                                   const platform::Vector3 size = shape->Size();
                                   shape->SetSize({size.x, value, size.z});
                                   root->GetTransform().SetLocalPosition({0, value / 2, 0});
                                 },
                                 height, seconds);
  // KillTweens looks for tweens on this same transform, so the target must match.
  grow->SetTarget(platform::TweenTarget::Of(_barrierRoot->GetTransform()));
}

}  // namespace escape
