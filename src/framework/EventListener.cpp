#include "framework/EventListener.h"

namespace escape {

void EventListener::Dispose() {
  // Taken out first, so that a subscription added while unregistering is kept for the next Dispose.
  std::vector<std::function<void()>> subscriptions = std::move(subscriptions_);
  subscriptions_.clear();
  for (const std::function<void()>& unregister : subscriptions) {
    unregister();
  }
}

}  // namespace escape
