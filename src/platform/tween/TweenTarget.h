#pragma once

#include <functional>
#include <utility>

namespace platform {

class Component;
class GameObject;
class Transform;

// The object a tween animates. Kill by target compares the identity (an address, never dereferenced); the
// liveness check tells the tween when the object is gone so that it stops before touching it.
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(const void* identity, std::function<bool()> is_alive)
      : identity_(identity), is_alive_(std::move(is_alive)) {}

  // Alive while the object lives; a transform lives as long as its object.
  static TweenTarget Of(GameObject& object);
  static TweenTarget Of(Transform& transform);
  static TweenTarget Of(Component& component);

  const void* Identity() const { return identity_; }
  bool IsSet() const { return identity_ != nullptr; }
  bool IsAlive() const { return !is_alive_ || is_alive_(); }

 private:
  const void* identity_ = nullptr;
  std::function<bool()> is_alive_;
};

}  // namespace platform
