#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/EventPool.h"
#include "framework/IEventSender.h"
#include "framework/InvalidOperationError.h"
#include "framework/Witness.h"

namespace escape {

// The process-wide event bus. A post reaches, synchronously and in registration order, the handlers of
// exactly the posted type. Changing the handler list of the type being dispatched from inside one of its
// handlers ends that dispatch with InvalidOperationError once the handler returns; the event is then not
// recycled. Posting from inside a handler is allowed. Main thread only.
class EventSender {
 public:
  template <typename TEvent, typename... Params>
  static void ScheduleEvent(const IEventSender* sender, Params&&... params);
  // The same post with the event type named by `Witness<TEvent>::_`.
  template <typename TEvent, typename... Params>
  static void ScheduleEvent(const IEventSender* sender, const TEvent* witness, Params&&... params) {
    static_cast<void>(witness);
    ScheduleEvent<TEvent>(sender, std::forward<Params>(params)...);
  }

  template <typename TEvent>
  static void Register(EventHandler<TEvent> handler);

  // Removes the first entry equal to the handler; nothing when there is none.
  template <typename TEvent>
  static void Unregister(const EventHandler<TEvent>& handler);

  static EventPool& Pool();

  // Drops every handler list and idle event; for tests, never during a dispatch.
  static void Reset();

 private:
  struct HandlerListBase {
    virtual ~HandlerListBase() = default;
    // Bumped by every change, so that a walk notices a change made by one of its handlers.
    std::uint64_t version = 0;
  };

  template <typename TEvent>
  struct HandlerList final : HandlerListBase {
    // Shared so that a handler that removes itself stays alive until its call returns.
    std::vector<std::shared_ptr<const EventHandler<TEvent>>> handlers;
  };

  struct BusState;
  static BusState& State();
  static HandlerListBase* FindList(std::type_index type);
  static HandlerListBase& AddList(std::type_index type, std::unique_ptr<HandlerListBase> list);

  template <typename TEvent>
  static HandlerList<TEvent>* FindTypedList() {
    return static_cast<HandlerList<TEvent>*>(FindList(typeid(TEvent)));
  }
};

template <typename TEvent, typename... Params>
void EventSender::ScheduleEvent(const IEventSender*, Params&&... params) {
  std::unique_ptr<TEvent> event = Pool().Get<TEvent>(std::forward<Params>(params)...);
  HandlerList<TEvent>* list = FindTypedList<TEvent>();
  if (list == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < list->handlers.size(); ++i) {
    const std::uint64_t version = list->version;
    const std::shared_ptr<const EventHandler<TEvent>> handler = list->handlers[i];
    (*handler)(*event);
    if (list->version != version) {
      throw InvalidOperationError("event handlers changed during their dispatch");
    }
  }
  Pool().Recycle(std::move(event));
}

template <typename TEvent>
void EventSender::Register(EventHandler<TEvent> handler) {
  HandlerList<TEvent>* list = FindTypedList<TEvent>();
  if (list == nullptr) {
    auto created = std::make_unique<HandlerList<TEvent>>();
    created->handlers.reserve(4);
    list = static_cast<HandlerList<TEvent>*>(&AddList(typeid(TEvent), std::move(created)));
  }
  list->handlers.push_back(std::make_shared<const EventHandler<TEvent>>(std::move(handler)));
  ++list->version;
}

template <typename TEvent>
void EventSender::Unregister(const EventHandler<TEvent>& handler) {
  HandlerList<TEvent>* list = FindTypedList<TEvent>();
  if (list == nullptr) {
    return;
  }
  const auto found = std::find_if(list->handlers.begin(), list->handlers.end(),
                                  [&handler](const auto& entry) { return *entry == handler; });
  if (found != list->handlers.end()) {
    list->handlers.erase(found);
    ++list->version;
  }
}

}  // namespace escape
