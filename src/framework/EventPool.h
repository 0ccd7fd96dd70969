#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/IEvent.h"

namespace escape {

// Idle events per exact run-time type, so that posting a type again reuses an object. A stack never holds
// more events than were in use at once for its type.
class EventPool {
 public:
  // An idle event of exactly that type, or null when there is none.
  std::unique_ptr<IEvent> Get(std::type_index type);

  template <typename TEvent>
  std::unique_ptr<TEvent> GetOrCreate() {
    std::unique_ptr<IEvent> idle = Get(typeid(TEvent));
    if (!idle) {
      return std::make_unique<TEvent>();
    }
    // The stack of a type only ever holds events of exactly that type.
    return std::unique_ptr<TEvent>(static_cast<TEvent*>(idle.release()));
  }

  template <typename TEvent, typename... Params>
  std::unique_ptr<TEvent> Get(Params&&... params) {
    std::unique_ptr<TEvent> event = GetOrCreate<TEvent>();
    event->Initialize(std::forward<Params>(params)...);
    return event;
  }

  void Recycle(std::unique_ptr<IEvent> event);

  std::size_t IdleCount(std::type_index type) const;
  template <typename TEvent>
  std::size_t IdleCount() const {
    return IdleCount(typeid(TEvent));
  }

 private:
  std::unordered_map<std::type_index, std::vector<std::unique_ptr<IEvent>>> recycler_;
};

}  // namespace escape
