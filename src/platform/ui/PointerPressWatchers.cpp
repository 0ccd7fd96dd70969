/*
 * Keeps one process-wide list of watchers, held as pointers it does not own, and tells them of
 * each press.
 */
#include "platform/ui/PointerPressWatchers.h"

#include "platform/core/GuardedCall.h"

#include <algorithm>
#include <string>

namespace platform {

std::vector<IPointerPressWatcher*>& PointerPressWatchers::Watchers() {
  static std::vector<IPointerPressWatcher*> watchers;
  return watchers;
}

void PointerPressWatchers::Add(IPointerPressWatcher& watcher) {
  std::vector<IPointerPressWatcher*>& watchers = Watchers();
  // A watcher added twice is listed once, so it hears a press once.
  if (std::ranges::find(watchers, &watcher) == watchers.end()) {
    watchers.push_back(&watcher);
  }
}

void PointerPressWatchers::Remove(IPointerPressWatcher& watcher) {
  std::erase(Watchers(), &watcher);
}

void PointerPressWatchers::NotifyPress(const GameObject* hit) {
  // A copy is walked because a watcher may add or remove others during its call; the lookup in the
  // live list skips those removed.
  const std::vector<IPointerPressWatcher*> snapshot = Watchers();
  for (IPointerPressWatcher* watcher : snapshot) {
    if (std::ranges::find(Watchers(), watcher) != Watchers().end()) {
      GuardedCall([&] { watcher->OnAnyPointerPress(hit); },
                  [] { return std::string("pointer press watcher"); });
    }
  }
}

}  // namespace platform
