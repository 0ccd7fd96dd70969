/*
 * Pairs an object's address with a closure over its handle, so liveness is asked of the handle and
 * not through the address.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

template <typename T>
std::function<bool()> AliveWhile(WeakHandle<T> handle) {
  return [handle = std::move(handle)] { return handle.IsAlive(); };
}

}  // namespace

TweenTarget TweenTarget::Of(GameObject& object) {
  return TweenTarget(&object, AliveWhile(object.Handle()));
}

TweenTarget TweenTarget::Of(Transform& transform) {
  // The identity is the transform's own address, while liveness comes from the owning object.
  return TweenTarget(&transform, AliveWhile(transform.Owner().Handle()));
}

TweenTarget TweenTarget::Of(Component& component) {
  return TweenTarget(&component, AliveWhile(component.Handle()));
}

}  // namespace platform
