/*
 * Poses an effect for a play and animates it with tweens. OnEnter stores the play's info, and the
 * later steps read it from there, so it must come first. Each step that is enabled starts its
 * tweens through Keep, which records them; OnExit kills the recorded ones and clears the info,
 * leaving the effect ready for reuse.
 */
#include "framework/pfx/PfxBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>

namespace escape {
namespace {

// A curve with keys wins over the named ease; an empty curve counts as none.
platform::Ease EaseOf(const std::optional<platform::AnimationCurve>& curve, platform::EaseType ease) {
  if (curve && !curve->Keys().empty()) {
    return platform::Ease(*curve);
  }
  return platform::Ease(ease);
}

double AxisOf(platform::Vector3 vector, int axis) {
  return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

}  // namespace

std::size_t PfxBehaviour::RunningTweenCount() const {
  std::size_t running = 0;
  for (const auto& tween : tweens_) {
    // Finished tweens stay in the list until the effect exits or enters again, so its size alone
    // would count too many.
    running += tween->IsActive() ? 1 : 0;
  }
  return running;
}

void PfxBehaviour::OnEnter(const PfxInfo& info) {
  info_ = info;
  tweens_.clear();
  platform::Transform& transform = GetTransform();
  transform.SetPosition(info.OriginPos);
  platform::Vector3 from = info.Scale.From;
  if (info.Scale.IsEnable) {
    // UI effects start with a depth scale of 1, whatever the setting says.
    if (!info.IsWorld) {
      from.z = 1;
    }
    transform.SetLocalScale(from);
  } else {
    // Without a scale animation, a zero From means that no scale was given; used as it is, it
    // would make the effect invisible.
    transform.SetLocalScale(from == platform::Vector3{} ? platform::Vector3::One() : from);
  }
  transform.SetEulerAngles(info.Rotate.From);
  if (platform::CanvasGroup* group = alpha_group_.Get()) {
    // Full opacity is restored when no fade is set, since an earlier play may have left a reused
    // effect transparent.
    group->SetAlpha(info.Fade.IsEnable ? info.Fade.From : 1.0);
  }
  if (info.SoringOrder > 0) {
    for (const auto& renderer : renderers_) {
      if (platform::Canvas* canvas = renderer.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(info.SoringOrder);
      }
    }
  }
}

void PfxBehaviour::Keep(const std::shared_ptr<platform::Tween>& tween) {
  if (!tween) {
    return;
  }
  // Set on every tween, so move, scale, rotation and fade all repeat with the same loop type.
  if (info_.IsLoop) {
    tween->SetLoops(platform::Tween::kEndless, info_.LoopType);
  }
  tweens_.push_back(tween);
}

void PfxBehaviour::OnMove() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (!info_.Move.IsEnable || tweens == nullptr) {
    return;
  }
  MoveAxis(0, *tweens);
  MoveAxis(1, *tweens);
  // UI effects keep the depth of their origin.
  if (info_.IsWorld) {
    MoveAxis(2, *tweens);
  }
}

void PfxBehaviour::MoveAxis(int axis, platform::TweenManager& tweens) {
  const MoveDesc& move = info_.Move;
  const double origin = AxisOf(info_.OriginPos, axis);
  const double target = AxisOf(info_.TargetPos, axis);
  const double d = target - origin;
  const double distance = AxisOf(move.Distance, axis);
  const auto platform_axis = static_cast<platform::Axis>(axis);
  const platform::TransformTweens transform(tweens, GetTransform());
  const float duration = info_.Duration;
  // A zero Distance takes the plain path, as the curve below divides by it.
  if (std::abs(d) < AxisOf(move.Threshold, axis) && distance != 0) {
    // Overshoots by Distance at mid-time and lands on the target.
    std::optional<platform::AnimationCurve>& curve = bounce_curves_[static_cast<std::size_t>(axis)];
    // The curve's last value brings the tween back from its end to the target. With origin 0,
    // target 10, Distance 50 and Threshold 20, the tween's end is 50 and the last key is 10 / 50 =
    // 0.2: the effect reaches 50 at half time and stops at 50 * 0.2 = 10.
    curve = platform::AnimationCurve(
        {{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, static_cast<float>(std::abs(d) / distance), -4, 0}});
    // The overshoot goes towards the target; when origin and target are equal it goes to the
    // negative side and returns.
    const double end = d <= 0 ? origin - distance : origin + distance;
    auto tween = transform.MoveAxis(platform_axis, end, duration, platform::Space::World);
    if (tween) {
      tween->SetEase(platform::Ease(*curve));
    }
    Keep(tween);
    return;
  }
  const std::optional<platform::AnimationCurve>& curve = axis == 0   ? move.CurveX
                                                         : axis == 1 ? move.CurveY
                                                                     : move.CurveZ;
  const platform::EaseType ease = axis == 0 ? move.EaseX : axis == 1 ? move.EaseY : move.EaseZ;
  auto tween = transform.MoveAxis(platform_axis, target, duration, platform::Space::World);
  if (tween) {
    tween->SetEase(EaseOf(curve, ease));
  }
  Keep(tween);
}

void PfxBehaviour::OnScale() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (!info_.Scale.IsEnable || tweens == nullptr) {
    return;
  }
  const ScaleDesc& scale = info_.Scale;
  const platform::TransformTweens transform(*tweens, GetTransform());
  const std::array<const std::optional<platform::AnimationCurve>*, 3> curves{&scale.CurveX, &scale.CurveY,
                                                                             &scale.CurveZ};
  const std::array<platform::EaseType, 3> eases{scale.EaseX, scale.EaseY, scale.EaseZ};
  // One tween per axis, so each can follow its own curve or ease.
  for (int axis = 0; axis < 3; ++axis) {
    auto tween =
        transform.ScaleAxis(static_cast<platform::Axis>(axis), AxisOf(scale.To, axis), info_.Duration);
    if (tween) {
      tween->SetEase(EaseOf(*curves[static_cast<std::size_t>(axis)], eases[static_cast<std::size_t>(axis)]));
    }
    Keep(tween);
  }
}

void PfxBehaviour::OnRotate() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (!info_.Rotate.IsEnable || tweens == nullptr) {
    return;
  }
  auto tween =
      platform::TransformTweens(*tweens, GetTransform())
          .Rotate(info_.Rotate.To, info_.Duration, platform::RotateMode::Shortest, platform::Space::Self);
  if (tween) {
    // A single tween turns all three angles, so the Z curve and ease time the whole rotation.
    tween->SetEase(EaseOf(info_.Rotate.CurveZ, info_.Rotate.EaseZ));
  }
  Keep(tween);
}

void PfxBehaviour::OnFade() {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  platform::CanvasGroup* group = alpha_group_.Get();
  if (!info_.Fade.IsEnable || tweens == nullptr || group == nullptr) {
    return;
  }
  auto tween = platform::FadeTweens(*tweens).Fade(*group, info_.Fade.To, info_.Duration);
  if (tween) {
    tween->SetEase(EaseOf(info_.Fade.Curve, info_.Fade.Ease));
  }
  Keep(tween);
}

void PfxBehaviour::OnFinish() {
  if (info_.OnFinish) {
    // Called through a copy, because the callback may recycle this effect; OnExit then resets
    // info_ and would destroy the function while it runs.
    const auto on_finish = info_.OnFinish;
    on_finish(*this);
  }
}

void PfxBehaviour::OnExit() {
  for (const auto& tween : tweens_) {
    // A tween left running would go on moving the effect while it is idle or in its next play.
    tween->Kill(false);
  }
  tweens_.clear();
  // Also lets go of the finish callback and whatever it captured, which an idle effect would
  // otherwise keep alive.
  info_ = PfxInfo();
}

}  // namespace escape
