#include "framework/Event.h"

#include <chrono>

namespace escape {

void Event::Stamp() {
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // The tick wraps like a 32-bit millisecond counter.
  timestamp_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks.count()));
}

}  // namespace escape
