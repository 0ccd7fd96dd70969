#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "framework/EventSender.h"

namespace escape {

// The subscriptions of one owner. Dispose (or the owner's destruction, which destroys the listener) ends them
// all; the listener can be filled again afterwards.
class EventListener {
 public:
  EventListener() = default;
  ~EventListener() { Dispose(); }
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  template <typename TEvent>
  void AddListen(EventHandler<TEvent> handler) {
    EventSender::Register(handler);
    subscriptions_.push_back([handler = std::move(handler)] { EventSender::Unregister(handler); });
  }

  template <typename Owner, typename Class, typename TEvent>
  requires std::derived_from<Owner, Class>
  void AddListen(Owner* owner, void (Class::*method)(const TEvent&)) {
    AddListen(EventHandler<TEvent>(owner, method));
  }

  template <typename TEvent, typename Callable>
  requires std::invocable<Callable&, const TEvent&>
  void AddListen(Callable callable) { AddListen(EventHandler<TEvent>::FromCallable(std::move(callable))); }

  // Unregisters every subscription in the order it was added.
  void Dispose();

 private:
  std::vector<std::function<void()>> subscriptions_;
};

}  // namespace escape
