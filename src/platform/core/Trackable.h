#pragma once

#include <memory>

namespace platform {

// Base of everything a WeakHandle can point at: it carries a liveness flag that outlives the object.
class Trackable {
 public:
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  const std::shared_ptr<const bool>& AliveFlag() const { return alive_view_; }

 protected:
  friend class Engine;

  Trackable();
  ~Trackable();
  // Handles report dead from here on, even while the memory is still in place.
  void MarkDead() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> alive_view_;
};

}  // namespace platform
