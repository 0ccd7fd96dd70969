#pragma once

#include <functional>
#include <utility>

namespace platform {

// The object a tween animates. Kill by target compares the identity (an address, never dereferenced); the
// liveness check tells the tween when the object is gone so that it stops before touching it.
class TweenTarget {
public:
  TweenTarget() = default;
  TweenTarget(const void* identity, std::function<bool()> is_alive)
      : identity_(identity), is_alive_(std::move(is_alive)) {}

  const void* Identity() const { return identity_; }
  bool IsSet() const { return identity_ != nullptr; }
  bool IsAlive() const { return !is_alive_ || is_alive_(); }

private:
  const void* identity_ = nullptr;
  std::function<bool()> is_alive_;
};

}  // namespace platform
