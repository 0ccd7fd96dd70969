#pragma once

#include "platform/core/Log.h"

#include <exception>
#include <utility>

namespace platform {

// Runs one hook, task step or callback; an exception is logged with describe() (called only then) and
// swallowed so the frame goes on. Returns false when the call threw.
template <typename Call, typename Describe>
bool GuardedCall(Call&& call, Describe&& describe) noexcept {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const std::exception& error) {
    Log::Error(describe(), " threw: ", error.what());
  } catch (...) {
    Log::Error(describe(), " threw a non-standard exception");
  }
  return false;
}

}  // namespace platform
