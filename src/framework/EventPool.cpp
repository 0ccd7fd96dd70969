/*
 * Keeps idle events in one last-in, first-out stack per run-time type: Recycle pushes onto the
 * stack that Get later pops, and a missing stack reads the same as an empty one.
 */
#include "framework/EventPool.h"

namespace escape {

namespace {
constexpr std::size_t kInitialStackCapacity = 4;
}

std::unique_ptr<IEvent> EventPool::Get(std::type_index type) {
  const auto found = recycler_.find(type);
  if (found == recycler_.end() || found->second.empty()) {
    return nullptr;
  }
  std::unique_ptr<IEvent> event = std::move(found->second.back());
  found->second.pop_back();
  return event;
}

void EventPool::Recycle(std::unique_ptr<IEvent> event) {
  if (!event) {
    return;
  }
  event->Release();
  // typeid on a reference to a polymorphic object yields its run-time type, so an event held as
  // IEvent is filed under its concrete type.
  const IEvent& exact = *event;
  auto [stack, created] = recycler_.try_emplace(std::type_index(typeid(exact)));
  if (created) {
    stack->second.reserve(kInitialStackCapacity);
  }
  stack->second.push_back(std::move(event));
}

std::size_t EventPool::IdleCount(std::type_index type) const {
  const auto found = recycler_.find(type);
  return found == recycler_.end() ? 0 : found->second.size();
}

}  // namespace escape
