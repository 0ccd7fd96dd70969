#pragma once

#include <functional>

namespace escape {

// The resets of every singleton type that has been created, so that tests can start from a clean process
// state.
class SingletonRegistry {
 public:
  // Called once per singleton type, when its first instance is made.
  static void AddReset(std::function<void()> reset);
  // Drops every singleton instance, the newest type first; never while one of them is running.
  static void ResetAll();
};

}  // namespace escape
