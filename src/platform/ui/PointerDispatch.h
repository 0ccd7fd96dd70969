#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/ui/PointerHandlers.h"

#include <string>

namespace platform {

// Finds and calls pointer handlers (see PointerHandlers.h). Only active and enabled components count; each
// call is guarded, so a throwing handler is logged and the others still run.
class PointerDispatch {
 public:
  // The nearest object from `start` upwards with a Handler; null when none (or when start is null).
  template <typename Handler>
  static GameObject* FindHandler(GameObject* start);

  // Calls call(handler) on every Handler of the object, in component order; false when it has none.
  template <typename Handler, typename Call>
  static bool Execute(GameObject& object, Call&& call);

  // Hands a pointer-down on to the nearest ancestor of `from` (not `from` itself) that handles one, as a
  // button inside a scroll view does; returns that ancestor, or null.
  static GameObject* ForwardPointerDown(const GameObject& from, PointerEventData& event);

 private:
  template <typename Handler>
  static Handler* LiveHandler(Component& component);
};

template <typename Handler>
Handler* PointerDispatch::LiveHandler(Component& component) {
  Handler* handler = dynamic_cast<Handler*>(&component);
  return handler != nullptr && component.IsActiveAndEnabled() ? handler : nullptr;
}

template <typename Handler>
GameObject* PointerDispatch::FindHandler(GameObject* start) {
  for (GameObject* object = start; object != nullptr; object = object->Parent()) {
    for (Component* component : object->GetComponents<Component>()) {
      if (LiveHandler<Handler>(*component) != nullptr) {
        return object;
      }
    }
  }
  return nullptr;
}

template <typename Handler, typename Call>
bool PointerDispatch::Execute(GameObject& object, Call&& call) {
  bool handled = false;
  for (Component* component : object.GetComponents<Component>()) {
    if (Handler* handler = LiveHandler<Handler>(*component)) {
      handled = true;
      GuardedCall([&] { call(*handler); }, [&] { return component->Describe() + " pointer handler"; });
    }
  }
  return handled;
}

}  // namespace platform
