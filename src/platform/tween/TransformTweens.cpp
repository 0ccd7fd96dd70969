/*
 * Wraps a transform's position, scale or rotation in getter and setter lambdas and hands them to
 * the manager to make a tween. Single-axis tweens put an adapter around the same vector accessors.
 * Every new tween passes through Targeted, which ties it to the transform, and Kill relies on that
 * tie to find it.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/PathTweenDriver.h"

namespace platform {
namespace {

// The result refers into the caller's vector, so assigning to it changes that vector. Z leaves the
// switch to share the final return, which gives every path a value.
double& Coordinate(Vector3& vector, Axis axis) {
  switch (axis) {
    case Axis::X:
      return vector.x;
    case Axis::Y:
      return vector.y;
    case Axis::Z:
      break;
  }
  return vector.z;
}

// Raw transform pointers below are safe: each tween checks its target's liveness before every update.
std::function<Vector3()> PositionGetter(Transform* transform, Space space) {
  // The space is settled once, when the tween is built; the lambda carries just the pointer.
  if (space == Space::Self) {
    return [transform] { return transform->LocalPosition(); };
  }
  return [transform] { return transform->Position(); };
}

std::function<void(Vector3)> PositionSetter(Transform* transform, Space space) {
  if (space == Space::Self) {
    return [transform](Vector3 position) { transform->SetLocalPosition(position); };
  }
  return [transform](Vector3 position) { transform->SetPosition(position); };
}

std::function<double()> AxisGetter(std::function<Vector3()> getter, Axis axis) {
  return [getter = std::move(getter), axis] {
    Vector3 value = getter();
    return Coordinate(value, axis);
  };
}

std::function<void(double)> AxisSetter(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                       Axis axis) {
  return [getter = std::move(getter), setter = std::move(setter), axis](double coordinate) {
    // The vector is read again on every write, so changes made to the other coordinates since the
    // last update survive: setting X to 5 on (1, 2, 3) writes (5, 2, 3).
    Vector3 value = getter();
    Coordinate(value, axis) = coordinate;
    setter(value);
  };
}

std::function<Vector3()> ScaleGetter(Transform* transform) {
  return [transform] { return transform->LocalScale(); };
}

std::function<void(Vector3)> ScaleSetter(Transform* transform) {
  return [transform](Vector3 scale) { transform->SetLocalScale(scale); };
}

}  // namespace

std::shared_ptr<Tweener> TransformTweens::Move(Vector3 end, float duration, Space space) const {
  return Targeted(tweens_.To<Vector3>(PositionGetter(&transform_, space), PositionSetter(&transform_, space),
                                      end, duration));
}

std::shared_ptr<Tweener> TransformTweens::MoveAxis(Axis axis, double end, float duration, Space space) const {
  // Used twice: to read the tweened coordinate and to fetch the vector that the setter modifies.
  // It must share the setter's space, or the untouched coordinates would be copied from one space
  // into the other.
  auto getter = PositionGetter(&transform_, space);
  return Targeted(tweens_.To<double>(
      AxisGetter(getter, axis), AxisSetter(getter, PositionSetter(&transform_, space), axis), end, duration));
}

std::shared_ptr<Tweener> TransformTweens::MovePath(std::vector<Vector3> waypoints, float duration,
                                                   PathType type, int resolution, Space space) const {
  return Targeted(tweens_.ToPath(PositionGetter(&transform_, space), PositionSetter(&transform_, space),
                                 std::move(waypoints), duration, type, resolution));
}

std::shared_ptr<Tweener> TransformTweens::Scale(Vector3 end, float duration) const {
  return Targeted(tweens_.To<Vector3>(ScaleGetter(&transform_), ScaleSetter(&transform_), end, duration));
}

std::shared_ptr<Tweener> TransformTweens::Scale(double uniform_end, float duration) const {
  // All axes end equal whatever their start: (1, 2, 4) with an end of 2 finishes at (2, 2, 2).
  return Scale(Vector3{uniform_end, uniform_end, uniform_end}, duration);
}

std::shared_ptr<Tweener> TransformTweens::ScaleAxis(Axis axis, double end, float duration) const {
  return Targeted(tweens_.To<double>(AxisGetter(ScaleGetter(&transform_), axis),
                                     AxisSetter(ScaleGetter(&transform_), ScaleSetter(&transform_), axis),
                                     end, duration));
}

std::shared_ptr<Tweener> TransformTweens::ShakeScale(float duration, ShakeSettings settings) const {
  return Targeted(tweens_.Shake(ScaleGetter(&transform_), ScaleSetter(&transform_), duration, settings));
}

std::shared_ptr<Tweener> TransformTweens::Rotate(Vector3 end_degrees, float duration, RotateMode mode,
                                                 Space space) const {
  // The lambdas capture this local pointer instead of this, so a running tween does not need the
  // TransformTweens object to stay alive.
  Transform* transform = &transform_;
  // Declared as std::function because each lambda has its own type and the world pair may replace
  // this one.
  std::function<Quaternion()> getter = [transform] { return transform->LocalRotation(); };
  std::function<void(Quaternion)> setter = [transform](Quaternion r) { transform->SetLocalRotation(r); };
  if (space == Space::World) {
    getter = [transform] { return transform->Rotation(); };
    setter = [transform](Quaternion r) { transform->SetRotation(r); };
  }
  return Targeted(tweens_.ToRotation(std::move(getter), std::move(setter), end_degrees, duration, mode));
}

int TransformTweens::Kill(bool complete) const {
  // Matching goes by target, so this also reaches tweens made through another TransformTweens for
  // the same transform and manager.
  return tweens_.KillTarget(&transform_, complete);
}

std::shared_ptr<Tweener> TransformTweens::Targeted(std::shared_ptr<Tweener> tween) const {
  // Without a target the tween would run its raw pointers with no liveness check, and Kill could
  // not find it.
  tween->SetTarget(TweenTarget::Of(transform_));
  return tween;
}

}  // namespace platform
