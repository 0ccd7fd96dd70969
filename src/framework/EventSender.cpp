#include "framework/EventSender.h"

#include <unordered_map>

namespace escape {

struct EventSender::BusState {
  // Lists stay in the map once made, also when they become empty; node-based, so a list outlives rehashing.
  std::unordered_map<std::type_index, std::unique_ptr<HandlerListBase>> actions;
  EventPool pool;
};

EventSender::BusState& EventSender::State() {
  // Never destroyed: listeners owned by objects that live to the end of the process unregister after main
  // returns.
  static BusState* state = new BusState();
  return *state;
}

EventPool& EventSender::Pool() {
  return State().pool;
}

void EventSender::Reset() {
  State().actions.clear();
  State().pool = EventPool();
}

EventSender::HandlerListBase* EventSender::FindList(std::type_index type) {
  const auto found = State().actions.find(type);
  return found == State().actions.end() ? nullptr : found->second.get();
}

EventSender::HandlerListBase& EventSender::AddList(std::type_index type,
                                                   std::unique_ptr<HandlerListBase> list) {
  return *State().actions.emplace(type, std::move(list)).first->second;
}

}  // namespace escape
