/*
 * Passes a press further up the hierarchy; the search starts at the parent, so the forwarding
 * object cannot find and call itself again.
 */
#include "platform/ui/PointerDispatch.h"

#include "platform/ui/PointerEventData.h"

namespace platform {

GameObject* PointerDispatch::ForwardPointerDown(const GameObject& from, PointerEventData& event) {
  GameObject* target = FindHandler<IPointerDownHandler>(from.Parent());
  if (target != nullptr) {
    Execute<IPointerDownHandler>(*target,
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
  }
  return target;
}

}  // namespace platform
