#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "framework/HandlerIdentity.h"

namespace escape {

// A callback without arguments that can be found again to remove it: two are equal when they call the same
// member of the same object, or are copies of one callable.
class EventFunction {
 public:
  template <typename Owner, typename Class>
  requires std::derived_from<Owner, Class> EventFunction(Owner* owner, void (Class::*method)())
      : identity_(HandlerIdentity::OfMember(static_cast<const Class*>(owner), method)),
        call_([owner, method] { (owner->*method)(); }) {}

  // Any other callable gets an identity of its own: keep the function to remove it later.
  template <typename Callable>
  requires std::invocable<Callable&>
  static EventFunction FromCallable(Callable callable) {
    return EventFunction(HandlerIdentity::Fresh(), std::function<void()>(std::move(callable)));
  }

  void operator()() const { call_(); }
  bool operator==(const EventFunction& other) const { return identity_ == other.identity_; }

 private:
  EventFunction(HandlerIdentity identity, std::function<void()> call)
      : identity_(identity), call_(std::move(call)) {}

  HandlerIdentity identity_;
  std::function<void()> call_;
};

}  // namespace escape
