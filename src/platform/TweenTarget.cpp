/*
 * Pairs an object's address with a check on a captured handle, so a tween can ask whether its
 * target still exists without touching it.
 */
#include "platform/TweenTarget.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace platform {
namespace {

template <typename T>
std::function<bool()> AliveWhile(WeakHandle<T> handle) {
  return [handle = std::move(handle)] { return handle.IsAlive(); };
}

}  // namespace

TweenTarget TweenTarget::Of(GameObject& object) { return TweenTarget(&object, AliveWhile(object.Handle())); }

// The liveness of a transform is that of its owning object.
TweenTarget TweenTarget::Of(Transform& transform) {
  return TweenTarget(&transform, AliveWhile(transform.Owner().Handle()));
}

TweenTarget TweenTarget::Of(Component& component) {
  return TweenTarget(&component, AliveWhile(component.Handle()));
}

}  // namespace platform
