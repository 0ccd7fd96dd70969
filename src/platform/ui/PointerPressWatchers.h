#pragma once

#include <vector>

namespace platform {

class GameObject;

// Sees every press wherever it lands (a column that collapses on an outside tap).
class IPointerPressWatcher {
 public:
  virtual ~IPointerPressWatcher() = default;
  // `hit`: the topmost object under the press, or null.
  virtual void OnAnyPointerPress(const GameObject* hit) = 0;
};

// The watchers of the process's pointer: a watcher adds itself while it wants presses (a component from its
// enable to its disable hook) and must be removed before it is gone.
class PointerPressWatchers {
 public:
  static void Add(IPointerPressWatcher& watcher);
  static void Remove(IPointerPressWatcher& watcher);
  // Tells every watcher added before the call; one removed meanwhile is skipped.
  static void NotifyPress(const GameObject* hit);

 private:
  static std::vector<IPointerPressWatcher*>& Watchers();
};

}  // namespace platform
