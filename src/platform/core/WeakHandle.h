#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace platform {

// Non-owning reference to a scene object or component that knows when its target is gone.
// Keep one wherever a pointer must survive past the current call; check IsAlive() (or use Get()) first.
template <typename T>
class WeakHandle {
 public:
  WeakHandle() = default;
  explicit WeakHandle(T* target) : target_(target) {
    if (target != nullptr) {
      alive_ = target->AliveFlag();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  WeakHandle(const WeakHandle<U>& other) : target_(other.target_), alive_(other.alive_) {}

  bool IsAlive() const { return alive_ && *alive_; }
  explicit operator bool() const { return IsAlive(); }
  // Null once the target is gone.
  T* Get() const { return IsAlive() ? target_ : nullptr; }
  // Throws std::logic_error on a dead handle, so a hook that forgot the check fails loudly but safely.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!IsAlive()) {
      throw std::logic_error("access through a dead handle");
    }
    return *target_;
  }
  // Identity of the target, still valid as a key after it died; never dereference it.
  const void* Key() const { return target_; }
  // Null handle when the target is not a U.
  template <typename U>
  WeakHandle<U> Cast() const {
    WeakHandle<U> result;
    if (U* cast = dynamic_cast<U*>(Get())) {
      result = WeakHandle<U>(cast);
    }
    return result;
  }

  bool operator==(const WeakHandle& other) const {
    return target_ == other.target_ && alive_ == other.alive_;
  }

 private:
  template <typename U>
  friend class WeakHandle;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace platform
