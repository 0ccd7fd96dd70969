#pragma once

namespace escape {

// Names an event type where a value is expected: `EventSender::ScheduleEvent(this, Witness<TEvent>::_, ...)`.
// Its field holds nothing and is never read; an explicit template argument does the same job.
template <typename T>
struct Witness {
  static constexpr const T* _ = nullptr;
};

}  // namespace escape
