#include "framework/Event.h"

#include "platform/core/Engine.h"

namespace escape {

void Event::Stamp() {
  const platform::Engine* engine = platform::Engine::Current();
  const std::int64_t ticks = engine != nullptr ? engine->GetClock().TickMilliseconds() : 0;
  // The tick wraps like a 32-bit millisecond counter.
  timestamp_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

}  // namespace escape
