#pragma once

#include <utility>

#include "framework/SafeCallback.h"

namespace escape {

// Runs a callback handed over earlier only when it can still run: an empty callback or one whose scene object
// was destroyed is logged and skipped. Errors raised by the callback reach the caller.
class ExtendAction {
 public:
  static void InvokeSafe(const SafeCallback<>& act);

  template <typename T>
  static void InvokeSafe(const SafeCallback<T>& act, T arg) {
    if (CanInvoke(act.IsEmpty(), act.IsTargetDestroyed())) {
      act(std::forward<T>(arg));
    }
  }

 private:
  static bool CanInvoke(bool is_empty, bool is_target_destroyed);
};

}  // namespace escape
