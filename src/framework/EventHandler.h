#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "framework/HandlerIdentity.h"

namespace escape {

// A handler of one event type with its identity: two handlers are equal when they call the same member of the
// same object, the same free function, or are copies of one callable handler.
template <typename TEvent>
class EventHandler {
 public:
  template <typename Owner, typename Class>
  requires std::derived_from<Owner, Class> EventHandler(Owner* owner, void (Class::*method)(const TEvent&))
      : identity_(HandlerIdentity::OfMember(static_cast<const Class*>(owner), method)),
        call_([owner, method](const TEvent& event) { (owner->*method)(event); }) {}

  explicit EventHandler(void (*function)(const TEvent&))
      : identity_(HandlerIdentity::OfFunction(function)), call_(function) {}

  // Any other callable gets an identity of its own: keep the handler to unregister it later.
  template <typename Callable>
  requires std::invocable<Callable&, const TEvent&>
  static EventHandler FromCallable(Callable callable) {
    return EventHandler(HandlerIdentity::Fresh(), std::function<void(const TEvent&)>(std::move(callable)));
  }

  void operator()(const TEvent& event) const { call_(event); }
  bool operator==(const EventHandler& other) const { return identity_ == other.identity_; }

 private:
  EventHandler(HandlerIdentity identity, std::function<void(const TEvent&)> call)
      : identity_(identity), call_(std::move(call)) {}

  HandlerIdentity identity_;
  std::function<void(const TEvent&)> call_;
};

}  // namespace escape
