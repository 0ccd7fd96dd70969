#include "framework/SingletonRegistry.h"

#include <vector>

namespace escape {

namespace {

std::vector<std::function<void()>>& Resets() {
  static auto* resets = new std::vector<std::function<void()>>();
  return *resets;
}

}  // namespace

void SingletonRegistry::AddReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
  // A copy: a reset may make another singleton (a destructor reaching an Instance), which adds to the list.
  const std::vector<std::function<void()>> resets = Resets();
  for (auto reset = resets.rbegin(); reset != resets.rend(); ++reset) {
    (*reset)();
  }
}

}  // namespace escape
